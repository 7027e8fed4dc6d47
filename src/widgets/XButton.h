// XButton: the standard text button: a nine-slice background in three states (normal, selected,
// disabled) from the widget sheet, chosen by style, and a centred label; it grows to fit its text.
//
// Styles (pictures, label colour id, size and text margin from the style sheet):
//   2 "btnbg2UnSelect.png" / "btnbg2Select.png" / "btnbg2Disable.png", colour 1024
//   3 "buttonUp2.png" / "buttonOver2.png" / "buttonDisable2.png", colour 1025
//   4 "buttonOver4.png" for all three, colour 1024
//   1 and any other: "buttonUp.png" / "buttonOver.png" / "buttonDisable.png", colour 1024
// A disabled label takes colour id 43; every label the face SystemStyle::kDefFontName.
//
// Touches: targeted and swallowing, at the priority set by setButtonPriority, or else at the menu
// priority of the topmost panel minus 24, worked out when the button enters the scene. The press
// protocol is BaseButton's. A press shows the selected picture at scale 0.9; a click (the touch ends
// inside the press rectangle while pressed, enabled and visible) bounces 1.1 and back in 0.1 s each,
// asks the guide to take its mask and pointer away, calls the target and plays sound 22. A cancelled
// touch, or disabling during a press, puts the rest look back and clears the press.
//
// Without its sheet (or a picture of its style) nothing is built: the button is empty and untouchable,
// and its operations change nothing. The target is held weakly: a click on a gone target calls nothing.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Color.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine
class XScale9Sprite;

class XButton : public BaseButton {
public:
    static XButton* create(std::string text, engine::Object* target, engine::SEL_CallFunc selector,
                           int layout1, int minWidth, int layout3, int style, int fontSize);
    // Pictures given by the caller from sheetFile (a path); style 2 metrics, label colour 1024.
    static XButton* create(std::string text, engine::Object* target, engine::SEL_CallFunc selector,
                           const char* selectedFrame, const char* normalFrame, const char* disabledFrame,
                           const char* sheetFile, int layout1, int minWidth, int layout3);

    XButton() = default;
    // The caller holds the one reference.
    XButton(std::string text, engine::Object* target, engine::SEL_CallFunc selector, int layout1,
            int minWidth, int layout3, int style, int fontSize);
    ~XButton() override;
    bool init() override;

    bool initButton(std::string text, engine::Object* target, engine::SEL_CallFunc selector, int layout1,
                    int minWidth, int layout3, int style, int fontSize);
    // False when the sheet or a picture of the style is missing; nothing is built then.
    bool initButtonUI(std::string text, int layout1, int minWidth, int layout3, int touchPriority);
    bool initButton(std::string text, engine::Object* target, engine::SEL_CallFunc selector,
                    const char* selectedFrame, const char* normalFrame, const char* disabledFrame,
                    const char* sheetFile, int layout1, int minWidth, int layout3);

    virtual void effectCallBack(engine::Node* node);
    virtual void resetCallBack(engine::Object* target, engine::SEL_CallFunc selector);

    void setEnabled(bool enabled);
    bool getEnabled() const { return m_bEnabled; }
    void setLabel(std::string text);
    void setLabelText(std::string text);
    void setLabelColor(const engine::Color3B& color);
    void setLabelAndColor(std::string text, const engine::Color3B& color);
    engine::LabelTTF* getButtonText() const { return m_pLabel; }
    void setWidth(unsigned int width);
    void setButtonWidth(unsigned int width);
    void setButtonWidthOrHeightHidebg(unsigned int width, unsigned int height, int hide);
    // Takes effect when the button next registers (enters the scene).
    void setButtonPriority(int priority) { m_nTouchPriority = priority; }
    int getButtonPriority() const { return m_nTouchPriority; }
    void setDefaultScale(float scale) { m_restScale = scale; }

    int getStyle() const { return m_style; }
    int getFontSize() const { return m_fontSize; }
    bool isBuilt() const { return m_pNormalBg != nullptr; }
    XScale9Sprite* getNormalBg() const { return m_pNormalBg; }
    XScale9Sprite* getSelectedBg() const { return m_pSelectedBg; }
    XScale9Sprite* getDisabledBg() const { return m_pDisabledBg; }

    // Targeted and swallowing at the button's priority (read as it registers, see init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    struct Pictures {
        const char* disabled;
        const char* selected;
        const char* normal;
    };
    static Pictures picturesOf(int style);
    // The colour id of an enabled label.
    DEFCOLOR enabledColorId() const { return m_style == 3 ? 1025 : 1024; }
    // Width from the text: max(minWidth, measured width x content scale + 2 x margin), truncated.
    int widthFor(const std::string& text, float minWidth) const;
    bool buildBackgrounds(const Pictures& pictures, int width, int height);
    void placeLabel(int width, int height, float lift);
    void restyleLabel(DEFCOLOR color);
    // Shows only the normal background, or none when the backgrounds are hidden.
    void showRestBackground();
    // Shows one background (null: none); only that one is in the tree.
    void showBackground(XScale9Sprite* shown);
    // What a completed click does: the guide hook, the target's selector, sound 22.
    virtual void fireClick();
    // Back to the rest scale and anchor, no press held.
    void dropPress();

    XScale9Sprite* m_pNormalBg = nullptr;
    XScale9Sprite* m_pSelectedBg = nullptr;
    XScale9Sprite* m_pDisabledBg = nullptr;
    engine::RefPtr<engine::Node> m_backgrounds[3]; // holds the three while out of the tree
    engine::LabelTTF* m_pLabel = nullptr;
    int m_style = 0;
    engine::WeakPtr<engine::Object> m_pTarget;
    bool m_bEnabled = false;
    engine::Point m_savedAnchor;
    float m_restScale = 1.0f;
    DEFCOLOR m_labelColorId = 1024;
    int m_fontSize = 0;
    engine::SEL_CallFunc m_selector = nullptr;
    int m_hideBg = 0;
};
