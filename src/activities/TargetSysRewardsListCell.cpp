/*
 * Shows one reward of the manager's current target as an icon with a count. The slot stores its
 * index and no reward, so each refresh looks the reward up afresh and follows whichever target is
 * current by then. The index has to be given before the refresh that should use it.
 */
#include "activities/TargetSysRewardsListCell.h"

#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"

TargetSysRewardsListCell* TargetSysRewardsListCell::create() {
    return engine::create<TargetSysRewardsListCell>(&TargetSysRewardsListCell::init);
}

TargetSysRewardsListCell* TargetSysRewardsListCell::create(TargetSysBaseClass* mgr) {
    return madeFor<TargetSysRewardsListCell>(mgr);
}

bool TargetSysRewardsListCell::init() {
    if (!CellView::init()) return false;
    m_pIcon = XItemIcon::create();
    engine::Node* anchor = nullptr;
    engine::Node* root =
        build({"TargetSysRewardsListCell", "TargetSysRewardsListCell.ccbi", {node(anchor, "1")}});
    if (!root) return false;
    if (m_pIcon) {
        // The layout's node "1" only lends its position; the icon becomes a child of the root, not
        // of that node.
        if (anchor) m_pIcon->setPosition(anchor->getPosition());
        const int platform = engine::Application::getTargetPlatform();
        if (platform == 4 || platform == 3) m_pIcon->setScale(0.85f);
        root->addChild(m_pIcon);
    }
    return true;
}

void TargetSysRewardsListCell::refresh() {
    // Cleared here and set again only on the last line, so each early return leaves an emptied
    // icon and a false flag together.
    m_bShown = false;
    if (!m_pIcon) return;
    m_pIcon->setEmpty();
    TargetInfoModel* target = m_pMgr ? m_pMgr->getCurrentTargetInfoModel() : nullptr;
    if (!target) return;
    // Looked up with find because a target may have fewer rewards than the panel has slots: with
    // rewards at 0 and 1, slot 2 finds nothing and stays empty.
    const auto it = target->getRewards_Map().find(m_index);
    if (it == target->getRewards_Map().end() || !it->second) return;
    const RewardInfoModel& reward = *it->second;
    if (reward.getRewardType() == 0 || reward.getGoodsId() == 0) return;
    m_pIcon->setReward(reward.getRewardType(), reward.getGoodsId());
    m_pIcon->setNumber(reward.getGoodsNum(), "x");
    m_bShown = true;
}
