// GeneralBattleRewardCell: a reward row cell ("generalBattleRewardCell.ccbi": 0 the frame, 1 the icon
// area, 2 the icon, 3 the label, empty at first); its content size is the layout's. updataCell shows a
// reward dictionary ("RewardType", "GoodsId", "GoodsNum"): the award's background frame at the frame's
// own size, its icon scaled uniformly to the icon area's width, and "<name>X<number>", or "<name><number>"
// for a negative number, at size 15 in the award's quality colour. The frame and icon steps are shared
// with the face-down card. Main thread only.
#pragma once

#include "core/views/BaseCell.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"

#include <string>

class AwardConfig;

class GeneralBattleRewardCell : public BaseCell {
public:
    static GeneralBattleRewardCell* create();
    bool init() override;
    void updataCell(engine::Dictionary* reward);

    // "%sX%d", or "%s%d" when number is negative.
    static std::string rewardText(const std::string& name, int number);
    // A nine-slice frame takes the award's background frame and keeps its own size.
    static void fillFrame(engine::Node* frame, AwardConfig* award);
    // A sprite icon takes the award's icon file; scaled to the area's width (uniform), or stretched over
    // the area on each axis.
    static void fillIcon(engine::Node* icon, engine::Node* area, AwardConfig* award, bool stretch);

    engine::Node* getFrame() const { return m_pFrame; }
    engine::Node* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }

private:
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pIconArea = nullptr;
    engine::Node* m_pIcon = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
};
