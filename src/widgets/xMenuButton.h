// xMenuButton: one entry of the pop-up action menu: a nine-slice background in three looks (normal
// "menubtnNormal.png", selected "menubtnSelected.png", disabled "menuBtnDisable.png" of the widget
// sheet), an icon at its left (x = 3, centred vertically) and a label 3 after the icon.
//
// Rules:
// - create always hands back the entry; when the widget sheet cannot be loaded it is a bare layer
//   without backgrounds, icon or label, and without touches.
// - Touches: targeted and swallowing at the menu priority of grade 1 minus 1001, taken at registration.
//   A touch that begins inside the entry shows the selected look and is claimed; its end shows the
//   normal look and calls the target with the entry wherever the finger was lifted, then plays sound 22.
//   A cancelled touch only puts the normal look back.
// - setEnabled(false) shows the disabled look, switches touches off and restyles the label (colour 43);
//   true the normal look, touches on, colour 35; the current state changes nothing.
// The target is held weakly. Main thread only.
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
    static constexpr int kPriorityOffset = -1001;
    static constexpr int kClickSound = 22;
    static constexpr int kEnabledColor = 35;
    static constexpr int kDisabledColor = 43;

    // n is not read (the menu passes 1); width and height in points.
    static xMenuButton* create(const std::string& text, engine::Object* target,
                               engine::SEL_CallFuncO selector, int n, int width, int height,
                               const std::string& icon);

    bool initMenuButton(const std::string& text, engine::Object* target, engine::SEL_CallFuncO selector,
                        int width, int height, const std::string& icon);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    void setLabel(const std::string& text);
    void setLabelColor(const engine::Color3B& color);
    void setLabelAndColor(const std::string& text, const engine::Color3B& color);
    void setWidth(unsigned int width);
    const std::string& getText() const { return m_text; }

    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    XScale9Sprite* getNormalBg() const { return m_pNormalBg; }
    XScale9Sprite* getSelectedBg() const { return m_pSelectedBg; }
    XScale9Sprite* getDisabledBg() const { return m_pDisabledBg; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void showLook(XScale9Sprite* shown);
    void styleLabel(int colorId);

    XScale9Sprite* m_pNormalBg = nullptr;
    XScale9Sprite* m_pSelectedBg = nullptr;
    XScale9Sprite* m_pDisabledBg = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    engine::CallFuncO m_callback;
    bool m_bEnabled = false;
    engine::Sprite* m_pIcon = nullptr;
    std::string m_text;
};
