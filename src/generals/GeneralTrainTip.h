// GeneralTrainTip: what one stat does for a general ("GeneralTrainTip.ccbi"): the stat's name and icon,
// a fixed line, the effect of the general's value and, for the stat of the general's position, an extra
// line. A touch anywhere closes it; it swallows touches while open.
//
// Modes (stats): 1 force, 2 wit, 3 leader, 4 speed. The factors come from the tip row of the mode
// ("a", "s", "b", and for speed "MaxC"/"Crt", "MaxD"/"Dod", "MaxCdmg"/"Cdmg"); a missing one is 0.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;

class GeneralTrainTip : public BaseView {
public:
    // One line of a tip: its key and the values put into it.
    struct Line {
        std::string key;
        std::vector<std::string> values;
    };

    static GeneralTrainTip* create();
    bool initView();

    void setInfo(int mode, GeneralModel* general);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The lines of a mode for a value, a position, the skill's hurt value and the tip row.
    static std::vector<Line> linesOf(int mode, int value, int position, int hurt, engine::Dictionary* row);
    // Speed's effect: max × rate × v ÷ (1 + rate × v) + base, cut to two decimals.
    static float speedEffect(float max, float rate, int value, float base);
    engine::LabelTTF* getLine(int n) const;
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pIconBox = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    std::array<engine::LabelTTF*, 3> m_lines{};
};
