/*
 * Shows four rewards side by side and opens an item tip for the one touched. The slots are built
 * once; setInfo then refills them whenever the list shows the row, and stores type, id and count
 * in arrays that share the slot index with the sprites and labels. The touch methods read those
 * arrays, so what a tip shows follows the latest setInfo. Until the first one the types are 0 and
 * touches are refused.
 */
#include "rewards/RechargeGiftRewardInfoCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/GoodsTipInfo.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

RechargeGiftRewardInfoCell* RechargeGiftRewardInfoCell::create(int) {
    return engine::create<RechargeGiftRewardInfoCell>(&RechargeGiftRewardInfoCell::initView);
}

bool RechargeGiftRewardInfoCell::initView() {
    if (!CellView::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    // These nodes serve just as position marks while the slots are built, so they are not kept.
    engine::Node* places[kSlots] = {};
    m_pRoot =
        build({"RechargeGiftRewardInfoCell", "RechargeGiftRewardInfoCell.ccbi", {nodes(places, "", 1)}});
    if (!m_pRoot) return false;
    for (int s = 0; s < kSlots; ++s) {
        engine::Node* slot = buildLayout(this, {"RechargeGiftRewardInfoCellNode",
                                                "RechargeGiftRewardInfoCellNode.ccbi",
                                                {node(m_pFrames[s], "1"), node(m_pIcons[s], "2"),
                                                 label(m_pCounts[s], "3", nullptr, {16, 1002}),
                                                 label(m_pNames[s], "4", nullptr, {16, 1002})},
                                                PanelLayout::Load::Plain,
                                                PanelLayout::Attach::None});
        // A slot that fails to load is left out and the row still counts as built, which is why
        // later code checks each sprite and label before using it.
        if (!slot) continue;
        // A layer ignores its anchor point when positioned; with that switched off and the anchor
        // at the middle, the position set below is the slot's centre.
        slot->ignoreAnchorPointForPosition(false);
        slot->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(slot);
        // The shift grows by 55 per slot on top of the mark's own position: 55 for slot 0, 110 for
        // slot 1, 220 for slot 3, each 30 lower. Without a mark the slot keeps the position it
        // has.
        if (places[s])
            slot->setPosition(places[s]->getPosition() +
                              engine::Point(55.0f * static_cast<float>(s + 1), -30));
        // These shifts are relative to the current position, so they belong here, where they run
        // once; in setInfo they would add up with each refill.
        if (m_pCounts[s]) m_pCounts[s]->setPosition(m_pCounts[s]->getPosition() + engine::Point(0, -24));
        if (m_pNames[s]) m_pNames[s]->setPosition(m_pNames[s]->getPosition() + engine::Point(0, -35));
    }
    return true;
}

void RechargeGiftRewardInfoCell::setInfo(int row, engine::Array* rewards) {
    // Sprite frames are looked up by name in the shared cache, so the icon sheet has to be loaded
    // first. If that fails, the row keeps its earlier pictures, texts and stored rewards together.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    SystemStyle* style = ::style();
    const int count = rewards ? static_cast<int>(rewards->count()) : 0;
    for (int s = 0; s < kSlots; ++s) {
        // Row 2 covers positions 8 to 11; with nine rewards, slot 0 gets the last one and
        // positions 9 to 11 have no entry.
        const int at = row * kSlots + s;
        auto* entry =
            at < count
                ? dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned int>(at)))
                : nullptr;
        m_types[s] = ReplyNumber::intOf(entry, "RewardType");
        m_ids[s] = ReplyNumber::intOf(entry, "GoodsId");
        m_nums[s] = ReplyNumber::intOf(entry, "GoodsNum");
        // The award is looked up just when type, id and count are all at least 1, so an entry with
        // a count of 0 ends as a placeholder too.
        AwardConfig* award = m_types[s] >= 1 && m_ids[s] >= 1 && m_nums[s] >= 1
                                 ? goods()->getAwardConfigByClassAndType(m_types[s], m_ids[s])
                                 : nullptr;
        // Setting the type to 0 also covers an entry whose award was not found: ccTouchBegan then
        // refuses the slot although its id is still stored.
        if (!award) {
            // A placeholder, past the tier's rewards too, so a reused row keeps nothing of another tier.
            m_types[s] = 0;
            if (m_pIcons[s]) m_pIcons[s]->initWithSpriteFrameName("equip_Placeholder.png");
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        } else {
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
            if (m_pIcons[s]) m_pIcons[s]->initWithFile(award->getAwardIconPath());
            if (m_pNames[s]) {
                m_pNames[s]->setString(award->getAwardName().c_str());
                style->setColor(m_pNames[s], award->getAwardQualityColor());
            }
            if (m_pCounts[s]) m_pCounts[s]->setString(("x" + std::to_string(m_nums[s])).c_str());
        }
        if (m_pIcons[s]) m_pIcons[s]->setScale(0.8f);
        if (m_pFrames[s]) m_pFrames[s]->setScale(1.0f);
    }
}

void RechargeGiftRewardInfoCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool RechargeGiftRewardInfoCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Clearing the earlier hit keeps a touch that lands between the icons from opening the
    // previous tip.
    m_touched = -1;
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* icon = m_pIcons[s];
        if (!icon || !icon->getParent()) continue;
        const engine::Size size = icon->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        // The bounding box is in the parent's coordinates and includes the icon's scale, so the
        // touch is converted to the parent's space, not the icon's. At scale 0.8 an icon 100 wide
        // is hit over 80.
        if (icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch))) {
            m_touched = s;
            break;
        }
    }
    // The slot is tested first because -1 must not be used as an index. Returning false for a
    // placeholder leaves the touch unclaimed, so ccTouchEnded does not follow.
    return m_touched >= 0 && m_types[m_touched] >= 1 && m_ids[m_touched] >= 1;
}

void RechargeGiftRewardInfoCell::ccTouchEnded(engine::Touch*, engine::Event*) {
    // The tip opens wherever the finger is lifted, since moves are ignored, and it reads the
    // slot's values at that moment.
    if (m_touched >= 0)
        GoodsTipInfo::show(m_types[m_touched], m_ids[m_touched], global()->getScreenCenter(), 0);
}
