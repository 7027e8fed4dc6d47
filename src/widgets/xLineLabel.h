// xLineLabel: a one-line text that acts as a link: a tap on the text calls the target, and the text can
// carry an underline (a solid line of style colour 28, as wide as the text, 2 high, 1 above the text's
// lower edge).
//
// Rules:
// - The text is a label anchored at (0, 0.5) at (0, 0), styled in the default font at the "15" role size,
//   colour 28; setStr resizes the link to the text.
// - Touches: targeted and swallowing at the menu priority of grade 1 minus 24, taken at registration. A
//   touch that begins on the text is claimed (after "BUTTON_TOUCH_EXIT", the family's single press);
//   when that touch, still the family's last, ends on the text while the link is in the tree, the
//   callback runs. A cancelled touch clears the press and calls nothing.
// The target is held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Color.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class xLineLabel : public BaseButton {
public:
    static constexpr int kPriorityOffset = -24;
    static constexpr int kColor = 28;

    static xLineLabel* create();
    bool init() override;

    void setStr(const std::string& text, bool underline);
    void setStrColor(const engine::Color3B& color);
    void setClickFun(engine::Object* target, engine::SEL_CallFunc selector);
    void drawUnderLine();

    engine::LabelTTF* getLabel() const { return m_pLabel; }
    // The last underline drawn, or null.
    engine::Sprite* getUnderLine() const { return m_pUnderLine; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool onText(engine::Touch* touch) const;

    engine::LabelTTF* m_pLabel = nullptr;
    engine::CallFunc m_clickCallback;
    engine::Sprite* m_pUnderLine = nullptr;
};
