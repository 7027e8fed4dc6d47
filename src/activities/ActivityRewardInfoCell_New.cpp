/*
 * Shows one row of reward slots taken from a numbered list and opens an item's tip on touch.
 * initView builds a small layout per slot and sets it on the marker nodes of the row's layout;
 * setInfo then fills the slots for a given row and can be called again when the cell is reused.
 * m_rewardType, m_goodsId and m_goodsNum keep what each slot shows, with zeros for an empty one.
 * ccTouchBegan stores the touched slot in m_touched, and ccTouchEnded uses that index to read the
 * same arrays.
 */
#include "activities/ActivityRewardInfoCell_New.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

ActivityRewardInfoCell_New* ActivityRewardInfoCell_New::create(int unused) {
    return engine::create<ActivityRewardInfoCell_New>(&ActivityRewardInfoCell_New::initView, unused);
}

bool ActivityRewardInfoCell_New::initView(int) {
    if (!CellView::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    m_pRoot = build({"ActivityRewardInfoCell_New",
                     "ActivityRewardInfoCell_New.ccbi",
                     {nodes(m_pPlaces, "", 1), node(m_pFrameWidth, "5"), node(m_pIconWidth, "6")}});
    if (!m_pRoot) return false;
    for (int s = 0; s < kSlots; ++s) {
        // Built without being attached, so that its anchor and position are set before addChild
        // puts it under this cell.
        engine::Node* slot = buildLayout(this, {"ActivityRewardInfoCellNode_New",
                                                "ActivityRewardInfoCellNode_New.ccbi",
                                                {node(m_pFrames[s], "1"), node(m_pIcons[s], "2"),
                                                 label(m_pCounts[s], "3", nullptr, {16, 1002}),
                                                 label(m_pNames[s], "4", nullptr, {16, 1002})},
                                                PanelLayout::Load::Plain,
                                                PanelLayout::Attach::None});
        // A slot that cannot be built does not fail the cell, which is why the code further down
        // tests each slot's nodes for null.
        if (!slot) continue;
        // With the anchor in the middle and respected for positioning, the slot's centre lies on
        // the marker's position.
        slot->ignoreAnchorPointForPosition(false);
        slot->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pPlaces[s]) slot->setPosition(m_pPlaces[s]->getPosition());
        addChild(slot);
    }
    return true;
}

// From 100000 on, the amount is given in units of ten thousand, followed by the "TenThousand"
// text: 250000 is written with the number 25, while 99999 is still written in full. A float holds
// whole numbers exactly up to 16777216, so amounts below the switch lose nothing.
std::string ActivityRewardInfoCell_New::countText(int amount) {
    const float n = static_cast<float>(amount);
    if (n >= 100000.0f) return "x" + StringUtils::floatToString(n / 10000.0f) + panelText("TenThousand");
    return "x" + StringUtils::floatToString(n);
}

void ActivityRewardInfoCell_New::setInfo(int row, engine::Dictionary* contents) {
    // If the icon sheet cannot be loaded, the row stays as it was, recorded items included, rather
    // than being half filled.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    SystemStyle* style = ::style();
    for (int s = 0; s < kSlots; ++s) {
        // Numbers run on through the whole list, starting at 1 with a step of 4 per row: row 0
        // starts at 1, row 1 at 5, and slot 1 of row 2 reads 4 * 2 + 1 + 1 = 10, hence
        // "GoodsId10".
        const std::string k = std::to_string(4 * row + s + 1);
        // Without contents all three values are 0, so each slot falls through to the placeholder.
        m_rewardType[s] = contents ? contents->valueForKey("RewardType" + k)->intValue() : 0;
        m_goodsId[s] = contents ? contents->valueForKey("GoodsId" + k)->intValue() : 0;
        m_goodsNum[s] = contents ? contents->valueForKey("GoodsNum" + k)->intValue() : 0;
        AwardConfig* award = nullptr;
        // All three values have to be at least 1 before the config is asked, so an item with a
        // count of 0 is treated as empty.
        if (m_rewardType[s] >= 1 && m_goodsId[s] >= 1 && m_goodsNum[s] >= 1)
            award = goods()->getAwardConfigByClassAndType(m_rewardType[s], m_goodsId[s]);
        if (!award) {
            // Empty (or unknown): the placeholder, and a reused row keeps nothing of its former item.
            m_rewardType[s] = m_goodsId[s] = m_goodsNum[s] = 0;
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName("e_BlueUnselected.png");
            if (m_pIcons[s]) m_pIcons[s]->initWithSpriteFrameName("equip_Placeholder.png");
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        } else {
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
            if (m_pIcons[s]) m_pIcons[s]->initWithFile(award->getAwardIconPath());
            if (m_pCounts[s]) m_pCounts[s]->setString(countText(m_goodsNum[s]).c_str());
            if (m_pNames[s]) {
                m_pNames[s]->setString(award->getAwardName().c_str());
                style->setColor(m_pNames[s], award->getAwardQualityColor());
            }
        }
        // Measured per slot and after the picture is set, since pictures can differ in width: a
        // template of 80 over a picture of 100 gives a scale of 0.8. A missing sprite yields a
        // width of 0, and the tests below then keep its null pointer from being used.
        const float frameWidth = m_pFrames[s] ? m_pFrames[s]->getContentSize().width : 0;
        const float iconWidth = m_pIcons[s] ? m_pIcons[s]->getContentSize().width : 0;
        if (m_pFrameWidth && frameWidth > 0)
            m_pFrames[s]->setScale(m_pFrameWidth->getContentSize().width / frameWidth);
        if (m_pIconWidth && iconWidth > 0)
            m_pIcons[s]->setScale(m_pIconWidth->getContentSize().width / iconWidth);
    }
}

// The goods id comes first here but second in the tip call. Both are plain ints, so the compiler
// would not notice a swap.
void ActivityRewardInfoCell_New::showRewardInfo(int goodsId, int rewardType) {
    GoodsTipInfo::show(rewardType, goodsId, global()->getScreenCenter(), 0);
}

bool ActivityRewardInfoCell_New::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Forgets the slot of the previous touch, so a touch beside the icons ends with -1.
    m_touched = -1;
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* icon = m_pIcons[s];
        if (!icon || !icon->getParent()) continue;
        const engine::Size size = icon->getContentSize();
        // A sprite without an area cannot be hit and is passed over.
        if (size.width <= 0 || size.height <= 0) continue;
        if (icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch))) {
            m_touched = s;
            break;
        }
    }
    // The first test protects the second, since -1 is no index into the array. A touch on a
    // placeholder is declined because its type is 0, yet m_touched keeps that slot; ccTouchEnded
    // counts on being called only for touches claimed here.
    return m_touched >= 0 && m_rewardType[m_touched] >= 1;
}

void ActivityRewardInfoCell_New::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_touched >= 0) showRewardInfo(m_goodsId[m_touched], m_rewardType[m_touched]);
}
