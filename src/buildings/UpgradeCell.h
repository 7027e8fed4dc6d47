// UpgradeCell: one yield row of the mansion's upgrade panel ("UpgradeCell.ccbi"): the yield's icon, its
// title and a bar of the current value with the next level's gain against the highest level's value.
//
// Rules:
// - A row is a dictionary of decimal texts and names: "frameName" (a frame of "upgradeinfo.plist"),
//   "curValue", "nextValue", "maxValue", "lable" (the bar's text key, {S0} the value, {S1} the gain) and
//   "title" (the title's key).
// - Layout children: 0 the icon, 1 the bar's place (its width is the bar's), 2 the title.
// - create fails (null) without the layout; a cell made without a row has no bar until updataCell gives
//   it one (the big style). updataCell with null hides the icon and the bar; the title stays.
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomProgressBar;

class UpgradeCell : public engine::Layer {
public:
    static UpgradeCell* create(engine::Dictionary* row);
    using engine::Layer::init;
    bool init(engine::Dictionary* row);
    void updataCell(engine::Dictionary* row);

    XCustomProgressBar* getBar() const { return m_pBar; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }

private:
    // A bar of the row's values and style at the place's position, added to the layout.
    void makeBar(engine::Dictionary* row, int style);

    XCustomProgressBar* m_pBar = nullptr; // children of the layout
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pPlace = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pPanel = nullptr; // child
    float m_iconScale = 1;
};
