/*
 * Shows one reward item, or an empty slot when there is none. initView does the first fill and
 * scales the parts to their markers, while refreshView changes the item later; both pass a present
 * item to the same fill.
 */
#include "arena/RewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/RankFightModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

RewardCell* RewardCell::create(int n) {
    return engine::create<RewardCell>([n](RewardCell* c) { return c->init(n); });
}

bool RewardCell::init(int) {
    if (!Layer::init()) return false;
    return buildLayout(this, {"RewardCell",
                              "rewardCell.ccbi",
                              {label(m_pName, "1", nullptr, {15, 26}), node(m_pIcon, "2"),
                               label(m_pCount, "3", nullptr, {14, 1002}), node(m_pFrameSize, "4"),
                               node(m_pFrame, "5"), node(m_pIconSize, "6"), node(m_pOverlay, "10")}}) !=
           nullptr;
}

// Needs an item: both callers test for null first. The count comes from the item alone, so it is
// written before the award lookup, which can end the method early.
void RewardCell::fill(BoxRewardModel* item) {
    if (m_pCount) m_pCount->setString(("x" + std::to_string(item->getGoodsNum())).c_str());
    AwardConfig* award = goods()->getAwardConfigByClassAndType(item->getRewardType(), item->getGoodsId());
    if (!award) return;
    showPicture(m_pIcon, award->getAwardIconPath());
    showFrame(m_pFrame, award->getAwardBgFrameName());
    if (m_pName) {
        style()->setColor(m_pName, award->getAwardQualityColor());
        m_pName->setString(award->getAwardName().c_str());
    }
}

void RewardCell::initView(BoxRewardModel* item) {
    if (item) {
        fill(item);
        fitWidth(m_pIcon, m_pIconSize);
    } else if (m_pIcon) {
        m_pIcon->setVisible(false);
    }
    // Frame and overlay are fitted here for empty slots too. refreshView fits the icon again but
    // not these two.
    fitWidth(m_pFrame, m_pFrameSize);
    fitWidth(m_pOverlay, m_pIconSize);
}

void RewardCell::refreshView(BoxRewardModel* item) {
    if (item) {
        // An earlier fill without an item may have hidden the icon, and fill does not show it
        // again.
        if (m_pIcon) m_pIcon->setVisible(true);
        fill(item);
        fitWidth(m_pIcon, m_pIconSize);
        return;
    }
    if (m_pIcon) m_pIcon->setVisible(false);
    if (m_pCount) m_pCount->setString("");
    if (m_pName) m_pName->setString("");
    showFrame(m_pFrame, "e_BlueUnselected.png");
}
