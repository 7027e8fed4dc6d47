/*
 * Fills a column with two rewards and opens an item tip when an icon is touched. setInfo gets two
 * reward numbers from rewardsOf and calls showSlot for each slot, then fits the pictures to the
 * layout's markers. showSlot also stores the goods id and type of its slot, and ccTouchEnded later
 * reads these to choose the tip.
 */
#include "rewards/InvitedCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

#include <string>

namespace {
// Goes with kFourColumnPos in Invited.cpp: 8 is the last value with four columns there, 9 the
// first with pairs here. Change the two together.
constexpr int kPairedPos = 9; // from this "RewardPos" on a column shows two neighbouring rewards

} // namespace

// The index is not used; a column gets its content from setInfo.
InvitedCell* InvitedCell::create(int) {
    return engine::create<InvitedCell>(&InvitedCell::initView);
}

bool InvitedCell::initView() {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    const LabelLook name{15, 26};
    const LabelLook num{14, 1002};
    m_layoutRoot = buildLayout(
        this, {"InvitedCell",
               "InvitedCell.ccbi",
               {node(m_upperFrame, "1"), node(m_upperIcon, "2"), label(m_upperName, "3", nullptr, name),
                label(m_upperNum, "4", nullptr, num), node(m_lowerFrame, "5"), node(m_lowerIcon, "6"),
                label(m_lowerName, "7", nullptr, name), label(m_lowerNum, "8", nullptr, num),
                node(m_frameSizeRef, "9"), node(m_iconSizeRef, "10")}});
    return m_layoutRoot != nullptr;
}

// Columns count from 0 and rewards from 1. For column 2, a "RewardPos" of 8 gives rewards 3 and 7,
// while 9 gives 5 and 6.
std::pair<int, int> InvitedCell::rewardsOf(int column, int rewardPos) {
    if (rewardPos < kPairedPos) return {column + 1, column + 5};
    return {2 * column + 1, 2 * column + 2};
}

// The reward number is the suffix of the record's keys: reward 3 reads "GoodsId3", "RewardType3"
// and "GoodsNum3". goodsId and type are references to the slot's members and are written before
// the award is looked up, so a refilled column does not keep the ids of its former reward.
void InvitedCell::showSlot(engine::Dictionary* record, int reward, engine::Sprite* frame,
                           engine::Sprite* icon, engine::LabelTTF* name, engine::LabelTTF* num, int& goodsId,
                           int& type) {
    const std::string k = std::to_string(reward);
    goodsId = ReplyNumber::intOf(record, "GoodsId" + k);
    type = ReplyNumber::intOf(record, "RewardType" + k);
    // A type below 1 is not looked up at all; a lookup that finds nothing is shown in the same way
    // as an empty slot.
    AwardConfig* award = type >= 1 ? goods()->getAwardConfigByClassAndType(type, goodsId) : nullptr;
    if (!award) {
        // An empty slot keeps its frame.
        if (icon) icon->initWithSpriteFrameName("e_perchicon.png");
        // The texts are cleared because the same column may have shown a reward before.
        if (name) name->setString("");
        if (num) num->setString("");
        return;
    }
    if (frame) frame->initWithSpriteFrameName(award->getAwardBgFrameName());
    if (icon) icon->initWithFile(award->getAwardIconPath());
    if (name) {
        style()->setColor(name, award->getAwardQualityColor());
        name->setString(award->getAwardName().c_str());
    }
    if (num) num->setString(("x" + std::to_string(ReplyNumber::intOf(record, "GoodsNum" + k))).c_str());
}

void InvitedCell::setInfo(int column, engine::Dictionary* record, int rewardPos) {
    // Sprite frames are found by name in the shared cache, so the sheet has to be loaded before
    // showSlot runs. Leaving here also keeps the stored ids in step with the pictures still on
    // show.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    const auto [upper, lower] = rewardsOf(column, rewardPos);
    showSlot(record, upper, m_upperFrame, m_upperIcon, m_upperName, m_upperNum, m_upperGoodsId, m_upperType);
    showSlot(record, lower, m_lowerFrame, m_lowerIcon, m_lowerName, m_lowerNum, m_lowerGoodsId, m_lowerType);
    // Each picture to its marker's width by its own size: a placeholder above a reward picture (of
    // another size) must not give the reward its scale.
    fitWidth(m_upperFrame, m_frameSizeRef);
    fitWidth(m_lowerFrame, m_frameSizeRef);
    fitWidth(m_upperIcon, m_iconSizeRef);
    fitWidth(m_lowerIcon, m_iconSizeRef);
}

void InvitedCell::showTip(int goodsId, int rewardType) {
    GoodsTipInfo::show(rewardType, goodsId, global()->getScreenCenter(), 0);
}

// boundingBox is measured in the space of the icon's parent, so the touch is converted to that
// space and not to the icon's own. An icon without a parent cannot be hit.
bool InvitedCell::onIcon(engine::Touch* touch, engine::Sprite* icon) const {
    if (!icon || !icon->getParent()) return false;
    return icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch));
}

void InvitedCell::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Returning false leaves the touch to other handlers, and ccTouchEnded is then not called for it.
bool InvitedCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    m_touchOnIcon = onIcon(touch, m_upperIcon) || onIcon(touch, m_lowerIcon);
    return m_touchOnIcon;
}

// Tests the end point afresh and does not compare it with the start: a touch that begins on the
// upper icon and ends on the lower one shows the lower reward, and one that ends off both shows
// nothing.
void InvitedCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (onIcon(touch, m_upperIcon) && m_upperType > 0) showTip(m_upperGoodsId, m_upperType);
    if (onIcon(touch, m_lowerIcon) && m_lowerType > 0) showTip(m_lowerGoodsId, m_lowerType);
}
