// SystemTip: the system message box: one text and one button, over everything on its parent.
//
// Rules:
// - showSystemTip puts a new box (tag -100) on the parent, or on the running scene without one. A box
//   already shown there is replaced, except one of type 4 (the repeated login), which no later box
//   replaces: the new one is not shown then. Showing resets the scheduler's time scale to 1.
// - The button is labelled with the language text of the button key. Pressing it disables it and calls
//   the target's selector with the param; the box stays until its scene goes. Without a selector the
//   press closes the box instead.
// - The text is shown as given (callers look it up).
// So far the box is built in code (text label, button); the layout "SystemTip.ccbi" joins this class.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}
class XButton;

class SystemTip : public engine::Layer {
public:
    static constexpr int kTag = -100;
    static constexpr int kRepeatLoginType = 4;

    // The box shown, or null when a box of type 4 stays.
    static SystemTip* showSystemTip(const std::string& text, engine::Object* target,
                                    engine::SEL_CallFuncO selector, engine::Object* param,
                                    engine::Node* parent, const std::string& buttonKey, int type);
    // The box on the node (the running scene when null), or null.
    static SystemTip* findOn(engine::Node* parent);

    static SystemTip* create();
    bool init() override;

    // The button's action.
    void onButton();
    bool isButtonEnabled() const { return m_bButtonEnabled; }
    const std::string& getText() const { return m_text; }
    const std::string& getButtonText() const { return m_buttonText; }
    int getType() const { return m_type; }

private:
    std::string m_text;
    std::string m_buttonText;
    int m_type = 0;
    bool m_bButtonEnabled = true;
    engine::Callback<engine::SEL_CallFuncO> m_action;
    engine::RefPtr<engine::Object> m_param;
    engine::LabelTTF* m_pLabel = nullptr; // a child
    XButton* m_pButton = nullptr;         // a child, when the button's pictures load
};
