/*
 * Fills the cells of a reward strip and answers touches on them. Both paths find their reward
 * through rewardAt, which reads the controller's list anew by difficulty, selected instance and
 * cell index, so no reward is cached here. After the difficulty or the selection changes, the
 * strip has to be reloaded for its cells to follow.
 */
#include "tower/RewardListDelegate.h"

#include "config/RewardInfo.h"
#include "engine/TableViewCell.h"
#include "tower/MushoudenController.h"
#include "tower/model/TeamWardInfo.h"
#include "ui/CellRow.h"
#include "widgets/XItemIcon.h"
#include "widgets/XTipsPanel.h"

namespace {
constexpr int kIconTag = 1;
constexpr float kIconScale = 0.9f;
// The tip's top edge at the point.
constexpr int kTipAbove = 1;
} // namespace

void RewardListDelegate::setTips(XTipsPanel* tips) {
    m_pTips = tips;
}

RewardInfo* RewardListDelegate::rewardAt(int index) const {
    engine::Array* wards = Singleton<MushoudenController>::instance()->getMushoudenViewInfo(m_difficult);
    // The sign is tested before the cast, as -1 (nothing selected) would turn into a huge unsigned
    // index.
    auto* ward = m_selectIndex >= 0 && static_cast<unsigned>(m_selectIndex) < wards->count()
                     ? static_cast<TeamWardInfo*>(wards->objectAtIndex(static_cast<unsigned>(m_selectIndex)))
                     : nullptr;
    if (!ward || index < 0 || static_cast<unsigned>(index) >= ward->m_rewards->count()) return nullptr;
    return static_cast<RewardInfo*>(ward->m_rewards->objectAtIndex(static_cast<unsigned>(index)));
}

void RewardListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false;
    XItemIcon* icon = cellRowMade<XItemIcon>(cell, kIconTag, made);
    if (!icon) return;
    // Scale and place are set once, when the icon is made; a reused cell keeps them.
    if (made) {
        icon->setScale(kIconScale);
        icon->setPosition(m_cellCenter);
    }
    // An index past the selected instance's rewards (or no instance) shows nothing.
    RewardInfo* reward = rewardAt(index);
    // A reused cell may still show an earlier reward, so it is emptied rather than left alone.
    if (!reward) return icon->setEmpty();
    icon->setReward(reward->m_rewardType, reward->m_goodsId);
    icon->setNumberDisable();
}

void RewardListDelegate::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    XTipsPanel* tips = m_pTips.get();
    RewardInfo* reward = rewardAt(index);
    engine::Node* icon = cell ? cell->getChildByTag(kIconTag) : nullptr;
    // The tip needs a parent, because its position is worked out in that parent's space.
    if (!tips || !reward || !icon || !tips->getParent()) return;
    // Going through world space takes in the strip's scrolling and the different parents of icon
    // and tip.
    const engine::Point at =
        tips->getParent()->convertToNodeSpace(icon->convertToWorldSpace(engine::Point(0, 0)));
    tips->setVisible(true);
    tips->setReward(reward->m_rewardType, reward->m_goodsId);
    tips->setPositonEx(at, kTipAbove);
}
