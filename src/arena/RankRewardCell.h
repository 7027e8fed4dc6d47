// RankRewardCell: one reward box of the rank-reward page ("rankFightCell.ccbi" by tag): the rank band
// ("rank" with "5" or "11~20", "secTion" with "5001~" for a band open at its end), the mark of the
// player's own box and the selected look. A box id without a box clears the row.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}
class RankRewardModel;

class RankRewardCell : public engine::Layer {
public:
    using engine::Layer::init;
    // Ranks above this close no band: the band is that rank and everything after it.
    static constexpr int kOpenEnd = 999999;

    static RankRewardCell* create(int id);
    bool init(int id);
    void initContent(int id);
    void setSelectState(bool on);
    int getIndex() const { return m_index; }
    void setIndex(int id) { m_index = id; }
    // The band of a box: "5", "11~20" or "5001~".
    static std::string bandText(const RankRewardModel& box);

    bool isSelected() const { return m_selected; }
    engine::LabelTTF* getBandLabel() const { return m_pBand; }
    engine::Node* getBrightMark() const { return m_pBright; }

private:
    int m_index = 0;
    engine::Node* m_pBright = nullptr;
    engine::Node* m_pNormal = nullptr;
    engine::Node* m_pSelectedBg = nullptr;
    engine::LabelTTF* m_pBand = nullptr;
    bool m_selected = false;
};
