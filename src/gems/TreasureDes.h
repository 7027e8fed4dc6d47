// TreasureDes: the gem window's help tip ("TreasureTip.ccbi"): kind 1 the synthesis help (lines
// "sysTip1" to "sysTip8"), any other kind the refining help ("refinedTip1" to "refinedTip9"). It takes a
// touch that begins on its background and lets the others through; the page that shows it places and
// removes it. Main thread only.
#pragma once

#include "widgets/BaseButton.h"

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

class TreasureDes : public BaseButton {
public:
    static constexpr int kLines = 9;

    static TreasureDes* create(int kind);
    bool initView(int kind);
    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getLine(int n) const { return n >= 1 && n <= kLines ? m_lines[n - 1] : nullptr; }
    engine::Node* getRoot() const { return m_pRoot; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::LabelTTF* m_lines[kLines] = {};
};
