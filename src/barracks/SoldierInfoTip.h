// SoldierInfoTip: one soldier type at one level ("SoldierInfoTip.ccbi"): its name, " Lv." and the level,
// and four rows with a value and a bar: life, attack, defence and, under the speed caption, the attack
// frequency against a maximum of 2. It sends nothing.
//
// Rules:
// - Values come from the level row; with a property record of the formation reply its life, attack and
//   defence replace them and each bar's maximum is value ÷ the record's display ratio. Without a record
//   (or a ratio of 0) a bar's maximum is its value, so the bar is full.
// - Filling again replaces the four bars (tags 101 to 104), never stacks them.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>

namespace engine {
class LabelTTF;
}

class SoldierInfoTip : public BaseView {
public:
    static constexpr int kBarTag = 100;

    static SoldierInfoTip* create();
    bool initView();

    void setInfo(int soldierType, int level);
    void ChangeProgress(float value, float minimum, float maximum, engine::Node* place, int row,
                        engine::LabelTTF* valueLabel);
    // The maximum of a bar: value ÷ ratio, the integer part held to the int range; the value itself
    // without a ratio.
    static float maximumOf(double value, double ratio);

    engine::Node* getRoot() const { return m_pRoot; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getValueLabel(int row) const { return m_values[static_cast<std::size_t>(row - 1)]; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    std::array<engine::LabelTTF*, 4> m_captions{};
    std::array<engine::LabelTTF*, 4> m_values{};
    std::array<engine::Node*, 4> m_places{};
};
