/*
 * Shows one reward of a day and opens its item tip on a touch. setInfo takes an entry from the
 * day's array, stores its goods id and type, and uses the award's configuration for the pictures,
 * the name and the colour. The touch methods work from those stored values, with m_touchOnIcon
 * carrying the result of the beginning over to the end.
 */
#include "rewards/LoginRewardCell_Bottom.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "gems/GoodsTipInfo.h"
#include "resources/PathManager.h"
#include "rewards/RewardsLook.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/BaseButton.h"

#include <cmath>

using rewards_look::show;

LoginRewardCell_Bottom* LoginRewardCell_Bottom::create() {
    return engine::create<LoginRewardCell_Bottom>(&LoginRewardCell_Bottom::init);
}

bool LoginRewardCell_Bottom::init() {
    if (!engine::Layer::init()) return false;
    m_layoutRoot = buildLayout(
        this,
        {"LoginRewardCell_Bottom",
         "LoginRewardCell_Bottom.ccbi",
         {node(m_rewardFrame, "1"), node(m_rewardIcon, "2"), label(m_nameLabel, "3", nullptr, {18, 1002}),
          label(m_numLabel, "4", nullptr, {12, 1002}), node(m_frameSizeRef, "5"), node(m_iconSizeRef, "6")}});
    if (!m_layoutRoot) return false;
    setTouchMode(engine::kTouchesOneByOne);
    // A lower number gets a touch earlier, so taking 100 off puts the icon ahead of handlers at
    // the panel's menu priority.
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 100; });
    // Applies only to a touch that ccTouchBegan accepts, that is, one that begins on the icon.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// 9999 is still written out. 25000 is divided to 2.5 and keeps its fraction; 123456 gives 12.3456,
// which is cut to 12, never rounded up. Exactly 100000 is not cut, but it is a whole 10 in any
// case.
std::string LoginRewardCell_Bottom::amountText(int amount) {
    if (amount < 10000) return "x" + StringUtils::floatToString(static_cast<float>(amount));
    float tens = static_cast<float>(amount) / 10000;
    if (amount > 100000) tens = std::floor(tens);
    return "x" + StringUtils::floatToString(tens) + panelText("TenThousand");
}

void LoginRewardCell_Bottom::setInfo(int row, engine::Array* rewards) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The quality frame below is looked up by name in this cache, so the sheet is loaded first.
    if (!cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getIconsFile())) return;
    // A null array, a negative row, a row past the end or an element that is not a dictionary all
    // leave the entry null. The sign is tested before the cast to unsigned, which would turn -1
    // into a huge index.
    auto* entry =
        rewards && row >= 0 && row < static_cast<int>(rewards->count())
            ? dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned int>(row)))
            : nullptr;
    m_goodsId = ReplyNumber::intOf(entry, "GoodsId");
    m_rewardType = ReplyNumber::intOf(entry, "RewardType");
    const int amount = ReplyNumber::intOf(entry, "GoodsNum");
    AwardConfig* award = goods()->getAwardConfigByClassAndType(m_rewardType, m_goodsId);
    if (!award) return;
    if (m_rewardFrame) {
        // If the cache does not know the name, the sprite keeps its present picture; the width is
        // fitted in both cases.
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(award->getAwardBgFrameName()))
            m_rewardFrame->setDisplayFrame(frame);
        fitWidth(m_rewardFrame, m_frameSizeRef);
    }
    // The new picture brings its own size, so the scale is worked out after loading, and only if
    // the loading succeeded.
    if (m_rewardIcon && m_rewardIcon->initWithFile(award->getAwardIconPath())) {
        fitWidth(m_rewardIcon, m_iconSizeRef);
    }
    show(m_nameLabel, award->getAwardName());
    if (m_nameLabel) style()->setColor(m_nameLabel, award->getAwardQualityColor());
    show(m_numLabel, amountText(amount));
}

// The touch is converted to the space of the icon's parent, because boundingBox is given in that
// space.
bool LoginRewardCell_Bottom::onIcon(engine::Touch* touch) const {
    if (!m_rewardIcon || !m_rewardIcon->getParent() || !touch) return false;
    return m_rewardIcon->boundingBox().containsPoint(
        m_rewardIcon->getParent()->convertTouchToNodeSpace(touch));
}

void LoginRewardCell_Bottom::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool LoginRewardCell_Bottom::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // The result is kept for ccTouchEnded; false lets the touch go on to other handlers.
    m_touchOnIcon = onIcon(touch);
    return m_touchOnIcon;
}

void LoginRewardCell_Bottom::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The flag is copied and cleared before the tip opens, so it cannot carry over into the next
    // touch. A finger that slides off the icon before lifting opens nothing.
    const bool began = m_touchOnIcon;
    m_touchOnIcon = false;
    if (began && onIcon(touch)) GoodsTipInfo::show(m_rewardType, m_goodsId, global()->getScreenCenter(), 0);
}
