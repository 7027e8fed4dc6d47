/*
 * Fills one reward row from its table entry and answers touches on its icons. setInfo writes the
 * description and the slots, and stores each slot's class, id and count; ccTouchBegan later tests
 * the icons, reads those stored values to open the tip, and remembers the touched slot for
 * ccTouchEnded. Each filling writes either the empty or the filled look of a slot, so nothing of a
 * previous row stays in it.
 */
#include "rewards/InviteRewardRightCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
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
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "widgets/BaseButton.h"

namespace {
constexpr int kCurrency = 3;

} // namespace

InviteRewardRightCell* InviteRewardRightCell::create(int) {
    return engine::create<InviteRewardRightCell>(&InviteRewardRightCell::initView);
}

bool InviteRewardRightCell::initView() {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    // Slots are numbered from 1 in the layout and from 0 in the arrays: "3/2" is the third slot's
    // count label, kept at m_rewardCounts[2].
    m_layoutRoot = buildLayout(
        this, {"InviteRewardRightCell",
               "InviteRewardRightCell.ccbi",
               {label(m_descLabel, "0", nullptr, {18, 1005}), nodes(m_slots, "", 1),
                nodes(m_rewardIcons, "", 1, "/1"), labels(m_rewardCounts, "", 1, {16, 1002}, "/2"),
                labels(m_slotMarks, "", 1, {}, "/3"), nodes(m_rewardFrames, "", 1, "/4"),
                node(m_frameSizeRef, "6"), node(m_iconSizeRef, "7")}});
    return m_layoutRoot != nullptr;
}

void InviteRewardRightCell::setInfo(int index, int, engine::Array* rows,
                                    const std::vector<int>& completedIds) {
    // The sprite frames named below are looked up in the shared frame cache, so the sheet has to
    // be loaded before any of them is used.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    if (!rows || index < 0 || index >= static_cast<int>(rows->count())) return;
    auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
    const int subType = ReplyNumber::intOf(row, "SubType");
    m_param1 = ReplyNumber::intOf(row, "Param1");
    m_param2 = ReplyNumber::intOf(row, "Param2");
    // completedIds runs parallel to rows. A list too short for this index, such as an empty one,
    // means not completed.
    const bool completed =
        index < static_cast<int>(completedIds.size()) && completedIds[static_cast<std::size_t>(index)] != 0;
    const std::string p1 = std::to_string(m_param1);
    const std::string p2 = std::to_string(m_param2);
    std::string desc;
    bool described = true;
    switch (subType) {
    case 1:
        desc = panelText("InviteRewardDesc1", {p2});
        break;
    case 2:
    case 3:
        // "Param2" goes in first: sub-type 3 with "Param1" 5 and "Param2" 20 fills
        // "InviteRewardDesc3" with {20, 5}.
        desc = kindText("InviteRewardDesc", subType, {p2, p1});
        break;
    case 4:
        desc = m_param2 == 1 ? panelText("InviteRewardDesc") : panelText("InviteRewardDesc4", {p2});
        break;
    default:
        described = false; // an unknown sub-type leaves the label as it was
        break;
    }
    // Without this check an unknown sub-type would blank the label, or leave only "Completed" in
    // it.
    if (described && m_descLabel) {
        if (completed) desc += panelText("Completed");
        m_descLabel->setString(desc.c_str());
    }
    for (int s = 0; s < kSlots; ++s) {
        const std::string n = std::to_string(s + 1);
        m_rewardTypes[s] = ReplyNumber::intOf(row, "RewardType" + n);
        m_goodsIds[s] = ReplyNumber::intOf(row, "GoodsId" + n);
        m_goodsNums[s] = ReplyNumber::intOf(row, "GoodsNum" + n);
        // The configuration is asked only when all three numbers are at least 1; a lookup that
        // finds no award ends in the same placeholder look.
        AwardConfig* award = m_rewardTypes[s] >= 1 && m_goodsIds[s] >= 1 && m_goodsNums[s] >= 1
                                 ? goods()->getAwardConfigByClassAndType(m_rewardTypes[s], m_goodsIds[s])
                                 : nullptr;
        if (!award) {
            if (m_rewardFrames[s]) m_rewardFrames[s]->initWithSpriteFrameName("e_BlueUnselected.png");
            if (m_rewardIcons[s]) m_rewardIcons[s]->initWithSpriteFrameName("e_perchicon.png");
            if (m_rewardCounts[s]) m_rewardCounts[s]->setString("");
        } else {
            if (m_rewardFrames[s]) m_rewardFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
            if (m_rewardIcons[s]) m_rewardIcons[s]->initWithFile(award->getAwardIconPath());
            if (m_rewardCounts[s])
                m_rewardCounts[s]->setString(("x" + std::to_string(m_goodsNums[s])).c_str());
        }
        // Scaling follows the change of image, because the width to be fitted is that of the new
        // image; placeholders are fitted too.
        fitWidth(m_rewardFrames[s], m_frameSizeRef);
        fitWidth(m_rewardIcons[s], m_iconSizeRef);
    }
}

void InviteRewardRightCell::showGoodsInformation(int goodsId, int rewardType) {
    // The order of the arguments turns round here: this method takes the id first, the tip takes
    // the class first.
    GoodsTipInfo::show(rewardType, goodsId, global()->getScreenCenter(), 0);
}

void InviteRewardRightCell::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool InviteRewardRightCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Cleared before the search, so a touch that hits no icon does not keep the reward of the
    // touch before.
    m_touchedMark = nullptr;
    m_touchedGoodsId = 0;
    m_touchedRewardType = 0;
    int count = 0;
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* icon = m_rewardIcons[s];
        if (!icon || !icon->getParent()) continue;
        const engine::Size size = icon->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        // An icon's bounding box is in its parent's coordinates, so the touch is converted to the
        // parent's space, not the icon's own.
        if (!icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch))) continue;
        m_touchedMark = m_slotMarks[s];
        m_touchedGoodsId = m_goodsIds[s];
        m_touchedRewardType = m_rewardTypes[s];
        count = m_goodsNums[s];
        break;
    }
    // A placeholder stands for no reward: its tip is not asked for.
    if (m_touchedRewardType < 1 || m_touchedGoodsId < 1 || count < 1) return false;
    // Returning true claims the touch, and only a claimed touch is followed by ccTouchEnded.
    showGoodsInformation(m_touchedGoodsId, m_touchedRewardType);
    return true;
}

void InviteRewardRightCell::ccTouchEnded(engine::Touch*, engine::Event*) {
    // Where the finger lifts does not matter, as the slot was remembered when the touch began. The
    // mark is emptied for class 3 only; other classes keep theirs.
    if (m_touchedRewardType == kCurrency && m_touchedMark) m_touchedMark->setString("");
}
