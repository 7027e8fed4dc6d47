// ArenaRankCell: one row of the arena ranking ("ArenaRankCell.ccbi"): portrait fitted to the width of
// node 10, level, name, this server or another, dan, win ratio, points and rank.
//
// Rules: the name stands in a plain label; the portrait number is an integer (RevengeModel). Main thread
// only.
#pragma once

#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class RevengeModel;

class ArenaRankCell : public CellView {
public:
    static ArenaRankCell* create(int index);
    void refreshTimeAndAward(const RevengeModel* record, int value);
    // A ratio of 0 to 1 as a percentage with one decimal and the full-width percent sign.
    static std::string ratioText(double ratio);

    engine::LabelBMFont* getRankLabel() const { return m_pRank; }
    engine::Sprite* getPortrait() const { return m_pPortrait; }

private:
    bool initView(int index);

    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pFields[6] = {}; // nodes 3 to 8
    engine::LabelBMFont* m_pRank = nullptr;
    engine::Node* m_pPortraitWidth = nullptr;
};
