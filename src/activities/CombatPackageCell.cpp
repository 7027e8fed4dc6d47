/*
 * Shows one pack as a reusable row and reports its buy press. initView binds the layout's nodes
 * and creates the button hidden; setInfo then fills the slots, the price and the button state from
 * the pack of a row, and setTypeAndDesc adds the texts. The row and pack number that setInfo
 * stores are what the callback's receiver can read from the cell, so a press stands for the pack
 * last filled in.
 */
#include "activities/CombatPackageCell.h"

#include "activities/ActivityRewardInfoCell_New.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

CombatPackageCell* CombatPackageCell::create(engine::Object* target, engine::SEL_CallFuncO selector) {
    return engine::create<CombatPackageCell>(&CombatPackageCell::initView, target, selector);
}

bool CombatPackageCell::initView(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!CellView::init()) return false;
    m_callback = engine::CallFuncO(target, selector);
    // Green-outlined texts, the level in brown, each with a short drop shadow.
    const engine::Color3B green(0, 32, 1), brown(44, 20, 0);
    const engine::Size low(0, -1);
    m_pRoot = build({"CombatPackageCell",
                     "CombatPackageCell.ccbi",
                     {label(m_pLevelLabel, "5", nullptr, {20, 45, brown, 1, low, 1}),
                      label(m_pDesc, "6", nullptr, {20, 41, green, 1, low, 1}), nodes(m_pFrames, "", 1, "/1"),
                      nodes(m_pIcons, "", 1, "/2"),
                      labels(m_pNames, "", 1, {16, 41, green, 1, engine::Size(0, -2), 2}, "/3"),
                      labels(m_pCounts, "", 1, {14, 41, green, 1, low, 1}, "/4"),
                      label(m_pPrice, "10", nullptr, {18, 41, green, 1, low, 1}), node(m_pButtonHolder, "7"),
                      node(m_pFrameSize, "8"), node(m_pIconSize, "9")}});
    if (!m_pRoot) return false;
    m_buyText = text("buyLabel");
    m_boughtText = text("buyLabeled");
    m_pBuy = XButton::create(m_boughtText, this, callfunc_selector(CombatPackageCell::callFuncReward), 0, 50,
                             37, 3, 0);
    if (m_pBuy) {
        m_pBuy->setButtonPriority(-450);
        // With the anchor in force and set to the button's middle, half the holder's size centres
        // it: a holder of 100 by 40 puts it at 50, 20.
        m_pBuy->ignoreAnchorPointForPosition(false);
        m_pBuy->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pBuy->setVisible(false);
        if (m_pButtonHolder) {
            const engine::Size holder = m_pButtonHolder->getContentSize();
            m_pBuy->setPosition(engine::Point(holder.width / 2, holder.height / 2));
            m_pButtonHolder->addChild(m_pBuy);
        }
    }
    for (int s = 0; s < kSlots; ++s) {
        // A missing frame gives width 0, so the one test on width guards both the null pointer and
        // the division. A marker 80 wide and a frame 100 wide give a scale of 0.8.
        const float width = m_pFrames[s] ? m_pFrames[s]->getContentSize().width : 0;
        if (m_pFrameSize && width > 0) m_pFrames[s]->setScale(m_pFrameSize->getContentSize().width / width);
    }
    return true;
}

void CombatPackageCell::setInfo(int row, engine::Dictionary* packs) {
    // The icon file is loaded first, as pictures below are set by frame name. If that fails the
    // row is left as it was, and a new row keeps its button hidden.
    if (!packs || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                      Singleton<PathManager>::instance()->getIconsFile()))
        return;
    auto* pack = dynamic_cast<engine::Dictionary*>(packs->objectForKey(std::to_string(row + 1)));
    if (!pack) return;
    // Stored only once the pack is found, so a failed fill leaves the former row and pack number
    // together.
    m_row = row;
    const int bought = ReplyNumber::intOf(pack, "AlreadyBuy");
    m_level = ReplyNumber::intOf(pack, "Level");
    m_packId = ReplyNumber::intOf(pack, "PowItemId");
    if (m_pPrice) m_pPrice->setString(std::to_string(ReplyNumber::intOf(pack, "Price")).c_str());
    if (bought == 0) {
        setEnabled(true);
        setLabelText(m_buyText);
    } else if (bought == 1) {
        setEnabled(false);
        setLabelText(m_boughtText);
    }
    auto* rewards = dynamic_cast<engine::Dictionary*>(pack->objectForKey("Rewards"));
    SystemStyle* style = ::style();
    for (int s = 0; s < kSlots; ++s) {
        // Every slot is filled, so a reused row shows nothing of its former pack.
        auto* item = rewards ? dynamic_cast<engine::Dictionary*>(rewards->objectForKey(std::to_string(s + 1)))
                             : nullptr;
        const int type = ReplyNumber::intOf(item, "GoodsType");
        AwardConfig* award =
            type >= 1 ? goods()->getAwardConfigByClassAndType(type, ReplyNumber::intOf(item, "GoodsID"))
                      : nullptr;
        // No award means a class below 1 or a lookup without a result; both get the placeholder
        // pictures and empty texts.
        if (!award) {
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName("e_BlueUnselected.png");
            if (m_pIcons[s]) m_pIcons[s]->initWithSpriteFrameName("equip_Placeholder.png");
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        } else {
            if (m_pCounts[s])
                m_pCounts[s]->setString(
                    ActivityRewardInfoCell_New::countText(ReplyNumber::intOf(item, "GoodsNum")).c_str());
            if (m_pNames[s]) {
                m_pNames[s]->setFontFillColor(style->getColorValue(award->getAwardQualityColor()), true);
                m_pNames[s]->setString(award->getAwardName().c_str());
            }
            if (m_pIcons[s]) m_pIcons[s]->initWithFile(award->getAwardIconPath());
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
        }
        // The icon's picture may change with each fill, so its scale is worked out here again,
        // while the frames are scaled once in initView. The scale is set outright, so refilling a
        // row does not build one scale upon another.
        const float width = m_pIcons[s] ? m_pIcons[s]->getContentSize().width : 0;
        if (m_pIconSize && width > 0) m_pIcons[s]->setScale(m_pIconSize->getContentSize().width / width);
    }
    if (m_pBuy) m_pBuy->setVisible(true);
}

// Needs the m_level that setInfo stored. Level 30 reads as 30 followed by the "Level" text;
// without texts the bare number stays and the description is empty. Row 0 takes the description
// under "1".
void CombatPackageCell::setTypeAndDesc(int row, engine::Dictionary* texts) {
    if (m_pLevelLabel)
        m_pLevelLabel->setString(
            (std::to_string(m_level) + (texts ? texts->valueForKey("Level")->getCString() : "")).c_str());
    if (m_pDesc) m_pDesc->setString(texts ? texts->valueForKey(std::to_string(row + 1))->getCString() : "");
}

// Passes the cell itself, so the receiver can ask it which row and pack were pressed.
void CombatPackageCell::callFuncReward() {
    m_callback.invoke(this);
}

void CombatPackageCell::setLabelText(const std::string& caption) {
    if (m_pBuy) m_pBuy->setLabelText(caption);
}

void CombatPackageCell::setEnabled(bool enabled) {
    if (m_pBuy) m_pBuy->setEnabled(enabled);
}
