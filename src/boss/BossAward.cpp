/*
 * Fills one reward slot in stages and opens the item tip when its icon is touched. initView starts
 * from the empty frame and adds the quantity, icon and quality frame as far as the data allows,
 * returning early but successfully where the item, its goods id or its award entry is lacking. It
 * copies the ids out of the item, and the touch handler works from those copies alone.
 */
#include "boss/BossAward.h"

#include "boss/BossInfoItem.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

#include <string>

namespace {
// The frame from a sheet's frame at the layout's size, anchored at its corner.
void showFrame(engine::Scale9Sprite* frame, const std::string& name, const engine::Size& size) {
    if (!frame) return;
    // A name that is not in the cache keeps the frame's present picture, yet size and anchor are
    // still applied. They come after the init because a new picture brings its own size.
    if (engine::SpriteFrame* found =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name))
        frame->initWithSpriteFrame(found, engine::Rect());
    frame->setContentSize(size);
    frame->setAnchorPoint(engine::Point(0, 0));
}
} // namespace

BossAward* BossAward::create(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item) {
    return engine::create<BossAward>(&BossAward::initView, target, selector, item);
}

bool BossAward::initView(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item) {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, 0, true);
    setTouchEnabled(true);
    m_pTarget = target;
    m_selector = selector;
    m_bHasItem = item != nullptr;
    m_pRoot = buildLayout(this, {"BossAward",
                                 "legionitem1.ccbi",
                                 {node(m_pFrame, "1"), node(m_pIcon, "2"), node(m_pIconFrame, "3"),
                                  label(m_pCount, "4", nullptr, {15, 41})},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    addChild(m_pRoot, 1);
    setContentSize(m_pRoot->getContentSize());
    // showFrame finds pictures by name in this cache, so the sheet is added before the first
    // lookup.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // Taken once, before the first showFrame replaces the picture, so that both the empty and the
    // quality frame get the layout's size.
    if (m_pFrame) m_frameSize = m_pFrame->getContentSize();
    showFrame(m_pFrame, "equip_Unselected.png", m_frameSize);
    if (!item) {
        if (m_pCount) m_pCount->setVisible(false);
        return true;
    }
    // Returns before the id is stored, so holdsReward stays false and the slot takes no touch.
    if (item->getGoodsId() == 0) return true;
    m_goodsId = item->getGoodsId();
    m_rewardType = item->getRewardType();
    // Index 0 hides the label only; its text is still set below, for example "x20" for a quantity
    // of 20.
    if (item->getbossindex() == 0 && m_pCount) m_pCount->setVisible(false);
    AwardConfig* award = goods()->getAwardConfigByClassAndType(m_rewardType, m_goodsId);
    // The ids are already stored here, so holdsReward is true even when no award entry is found.
    if (!award) return true;
    if (m_pCount) m_pCount->setString(("x" + std::to_string(item->getGoodsNum())).c_str());
    // The fit needs the loaded picture's width, so it is done only after a successful load.
    if (m_pIcon && m_pIcon->initWithFile(award->getAwardIconPath())) {
        fitWidth(m_pIcon, m_pIconFrame);
    }
    showFrame(m_pFrame, award->getAwardBgFrameName(), m_frameSize);
    return true;
}

void BossAward::showTip(int goodsId, int rewardType) {
    // The tip takes the kind first and the id second, the reverse of this method's own order.
    GoodsTipInfo::show(rewardType, goodsId, global()->getScreenCenter(), 0);
}

void BossAward::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool BossAward::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!holdsReward() || !touch || !m_pIcon || !m_pIcon->getParent()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not the icon's.
    if (!m_pIcon->boundingBox().containsPoint(m_pIcon->getParent()->convertTouchToNodeSpace(touch)))
        return false;
    showTip(m_goodsId, m_rewardType);
    return true;
}
