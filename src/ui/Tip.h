// Tip: the confirmation tip. A framed message ("TipBg.ccbi") over a full-screen mask with a confirm and a
// cancel button; any screen raises it with Tip::showTip and it blocks every touch below it.
//
// Rules:
// - Shown on the given parent, or else on Global's top layer with tag 79799 (closTip removes every such
//   tip). The tip is never opened through the panel manager.
// - Touches: the tip at P - 65535 (P the grade-1 menu priority when it registers), swallowing, claims
//   every touch that begins; its buttons sit at the same priority and, registered after it, come first.
// - A button calls its selector on the target (held weakly: a gone target is not called) and then the
//   tip removes itself, once, whatever the selector did.
// - With the rich-text flag the message is font markup shown in a rich-text label at the plain label's
//   place; text from the server or players must be escaped (LanguageManager::escapeMarkup) first.
// - Without the widget sheet there is no mask and no rich-text label (the plain label shows the text).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine
class HTMLLabelTTF;
class XCustomButton;

class Tip : public BaseView {
public:
    static constexpr int kTag = 79799;
    static constexpr int kPriorityOffset = -65535;

    static Tip* showTip(const std::string& text, engine::Object* target, engine::SEL_CallFunc sureSelector,
                        engine::SEL_CallFunc cancelSelector, engine::Node* parent, bool richText);
    // Removes every tip tagged 79799 from Global's top layer.
    static void closTip();
    // Whether a tip tagged 79799 is on Global's top layer.
    static bool isOpen();

    ~Tip() override;
    // The view (init), then the message, the selectors and the buttons.
    bool initTip(const std::string& text, engine::Object* target, engine::SEL_CallFunc sureSelector,
                 engine::SEL_CallFunc cancelSelector, bool richText);
    // Builds the view: false when the layer or the layout fails, or without the widget sheet.
    bool init() override;
    void registerWithTouchDispatcher() override;

    void sureHandler();
    void cancelHandler();
    void closeHandler();
    // The selector form beside the panel's own close.
    using BaseView::closePanel;
    void closePanel(engine::Object* unused);
    // The guide's hook: masks all but the confirm button and points at it; the cancel button goes off.
    void PointSureBtn();

    engine::LabelTTF* getMessageLabel() const { return m_pMessage; }
    HTMLLabelTTF* getRichLabel() const { return m_pRichLabel; }
    XCustomButton* getSureButton() const { return m_pSureBtn; }
    XCustomButton* getCancelButton() const { return m_pCancelBtn; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }
    engine::Node* getBackground() const { return m_pBackground; }

private:
    void finish(const engine::CallFunc& action);

    // Children of the tip's tree, not owned.
    engine::LabelTTF* m_pMessage = nullptr;
    XCustomButton* m_pSureBtn = nullptr;
    XCustomButton* m_pCancelBtn = nullptr;
    engine::Node* m_pSureMarker = nullptr;
    engine::Node* m_pCancelMarker = nullptr;
    HTMLLabelTTF* m_pRichLabel = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::CallFunc m_sure;
    engine::CallFunc m_cancel;
    bool m_bClosed = false;
};
