/*
 * Fills one drop cell from its layout and answers a touch on it with the item's tip. setData() may
 * run again on the same cell: it removes the old children and builds the layout anew, and it keeps
 * the reward and the drops rectangle that ccTouchBegan() reads later.
 */
#include "campaign/BattleRewardItem.h"

#include "battle/scenes/WarRewardModel.h"
#include "campaign/CampaignLook.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

BattleRewardItem* BattleRewardItem::create() {
    BattleRewardItem* item =
        engine::create<BattleRewardItem>([](BattleRewardItem* i) { return i->engine::Layer::init(); });
    if (item) PanelTouch::follow(item, -20, false);
    if (item) item->setTouchEnabled(true);
    return item;
}

void BattleRewardItem::setData(WarRewardModel* reward, const engine::Rect& dropsArea) {
    // Both values are stored before the steps that can fail, so a missing layout or icon sheet
    // does not leave the touch test with an older drop.
    m_pReward = reward;
    m_dropsArea = dropsArea;
    removeAllChildrenWithCleanup(true);
    engine::Scale9Sprite* frame = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Node* iconWidth = nullptr;
    if (!buildLayout(this, {.panel = "BattleRewardItem",
                            .file = "battleRewardItem.ccbi",
                            .rows = {node(frame, "3"), node(icon, "1"), node(iconWidth, "2")}}))
        return;
    if (!reward || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                       Singleton<PathManager>::instance()->getPListFilePath("icon.plist")))
        return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(reward->getRewardType(), reward->getGoodsID());
    if (!award) return;
    campaign_look::showAwardPicture(frame, icon, iconWidth, award);
}

bool BattleRewardItem::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_pReward || !getParent()) return true;
    const engine::Point local = getParent()->convertToNodeSpace(touch->getLocation());
    // The cell's box is tested in its parent's space, the drops rectangle against the raw touch
    // location. The second test keeps a cell that has scrolled out of the list's window from
    // answering.
    if (boundingBox().containsPoint(local) && m_dropsArea.containsPoint(touch->getLocation()))
        GoodsTipInfo::show(m_pReward->getRewardType(), m_pReward->getGoodsID(), touch->getLocation(), 2);
    return true;
}
