#include "tower/RewardListDelegate.h"

#include "engine/TableViewCell.h"
#include "tower/MushoudenController.h"
#include "tower/model/RewardInfo.h"
#include "tower/model/TeamWardInfo.h"
#include "widgets/XItemIcon.h"

namespace {
constexpr int kIconTag = 1;
constexpr float kIconScale = 0.9f;
} // namespace

void RewardListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell) return;
    engine::Array* wards = Singleton<MushoudenController>::instance()->getMushoudenViewInfo(m_difficult);
    auto* ward = m_selectIndex >= 0 && static_cast<unsigned>(m_selectIndex) < wards->count()
                     ? static_cast<TeamWardInfo*>(wards->objectAtIndex(static_cast<unsigned>(m_selectIndex)))
                     : nullptr;
    auto* icon = dynamic_cast<XItemIcon*>(cell->getChildByTag(kIconTag));
    if (!icon) {
        icon = XItemIcon::create();
        if (!icon) return;
        icon->setScale(kIconScale);
        icon->setPosition(m_cellCenter);
        cell->addChild(icon, 0, kIconTag);
    }
    // An index past the selected instance's rewards (or no instance) shows nothing.
    if (!ward || index < 0 || static_cast<unsigned>(index) >= ward->m_rewards->count())
        return icon->setEmpty();
    auto* reward = static_cast<RewardInfo*>(ward->m_rewards->objectAtIndex(static_cast<unsigned>(index)));
    icon->setReward(reward->m_rewardType, reward->m_goodsId);
    icon->setNumberDisable();
}
