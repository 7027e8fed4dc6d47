// xMenuButton: one entry of the pop-up action menu: a nine-slice background in three looks (normal
// "menubtnNormal.png", selected "menubtnSelected.png", disabled "menuBtnDisable.png" of the widget
// sheet), an icon at the left (x 3, centred in height) and a label 3 after it (11 further left on the
// iPhone platform).
//
// Touches: targeted and swallowing at the menu priority of the topmost panel minus 1001. A touch that
// begins inside shows the selected look; its end shows the normal look and, wherever it is lifted,
// calls the target with the entry and plays sound 22. A cancelled touch only puts the normal look back.
// setEnabled(false) shows the disabled look, switches touches off and greys the label (colour 43);
// true undoes it (colour 35); the present state changes nothing.
// Without its sheet the entry is a bare layer with no backgrounds, icon or label, and takes no touches
// (create still hands it back: callers may skip it). The target is held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Color.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XScale9Sprite;

class xMenuButton : public engine::Layer {
public:
    static xMenuButton* create(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                               int unused, int width, int height, std::string icon);
    ~xMenuButton() override;

    bool initMenuButton(const std::string& text, engine::Object* target, engine::SEL_CallFuncO selector,
                        int width, int height, const std::string& icon);
    // Whether the entry was built (false: the bare entry of a missing sheet).
    bool isBuilt() const { return m_pNormalBg != nullptr; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    void setLabel(std::string text);
    void setLabelColor(const engine::Color3B& color);
    void setLabelAndColor(std::string text, const engine::Color3B& color);
    void setWidth(unsigned int width);

    XScale9Sprite* getNormalBg() const { return m_pNormalBg; }
    XScale9Sprite* getSelectedBg() const { return m_pSelectedBg; }
    XScale9Sprite* getDisabledBg() const { return m_pDisabledBg; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    const std::string& getText() const { return m_text; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void showOnly(XScale9Sprite* shown);
    void restyle(int color);

    XScale9Sprite* m_pNormalBg = nullptr; // children
    XScale9Sprite* m_pSelectedBg = nullptr;
    XScale9Sprite* m_pDisabledBg = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    engine::CallFuncO m_callback;
    bool m_bEnabled = false;
    engine::Sprite* m_pIcon = nullptr;
    std::string m_text;
};
