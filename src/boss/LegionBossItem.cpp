/*
 * Builds one row of the reward list: it loads the layout, hides the place markers, puts a
 * BossAward at each marker's position and takes the title from the first item's tier index.
 * initView drives this and calls setgridBg and createWarPackGrid once per slot. The indexed
 * accessors check their range, so a wrong index reads as null or is ignored.
 */
#include "boss/LegionBossItem.h"

#include "boss/BossAward.h"
#include "boss/BossInfoItem.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

LegionBossItem* LegionBossItem::create(engine::Object* target, engine::SEL_CallFunc selector,
                                       BossInfoItem* item1, BossInfoItem* item2, BossInfoItem* item3,
                                       BossInfoItem* item4) {
    return engine::create<LegionBossItem>(&LegionBossItem::initView, target, selector, item1, item2, item3,
                                          item4);
}

bool LegionBossItem::initView(engine::Object* target, engine::SEL_CallFunc selector, BossInfoItem* item1,
                              BossInfoItem* item2, BossInfoItem* item3, BossInfoItem* item4) {
    if (!Layer::init()) return false;
    // Held weakly, so a row does not keep its panel alive.
    m_pTarget = target;
    m_selector = selector;
    // The root is attached by hand at the end of this method, after the row has taken over its
    // size.
    m_pRoot = buildLayout(this, {"LegionBossItem",
                                 "legionbossitem.ccbi",
                                 {label(m_pTitle, "1", nullptr, {15, 32}), nodes(m_pPlaces, "", 2)},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    for (int i = 0; i < kSlots; ++i) {
        setgridBg(i, m_pPlaces[i]);
        if (m_pPlaces[i]) m_pPlaces[i]->setVisible(false);
    }
    BossInfoItem* items[kSlots] = {item1, item2, item3, item4};
    for (int i = 0; i < kSlots; ++i)
        createWarPackGrid(target, selector, items[i], i);
    if (m_pTitle) {
        // Without a first item the tier is -1 and the title is emptied; index 1 gives
        // "CveOtherRCfg1".
        const int tier = item1 ? item1->getbossindex() : -1;
        const char* keys[] = {"hurtrank", "CveOtherRCfg1", "CveOtherRCfg2"};
        m_pTitle->setString(tier >= 0 && tier <= 2 ? panelText(keys[tier]).c_str() : "");
    }
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
    return true;
}

void LegionBossItem::createWarPackGrid(engine::Object* target, engine::SEL_CallFunc selector,
                                       BossInfoItem* item, int index) {
    // The slot is added to the root, so this works only once the layout is built.
    if (index < 0 || index >= kSlots || !m_pRoot) return;
    BossAward* slot = BossAward::create(target, selector, item);
    // Stored before the null test, so that getwarGrid reports a failed slot as null and not as the
    // slot that was there before.
    setwarGrid(index, slot);
    if (!slot) return;
    const float factor = engine::Director::sharedDirector()->getContentScaleFactor();
    slot->ignoreAnchorPointForPosition(false);
    // The anchor shrinks with the content scale: factor 1 gives 0.5, factor 2 gives 0.25.
    slot->setAnchorPoint(engine::Point(0.5f / factor, 0.5f / factor));
    if (m_pPlaces[index]) slot->setPosition(m_pPlaces[index]->getPosition());
    m_pRoot->addChild(slot);
}

engine::Node* LegionBossItem::getgridBg(int index) const {
    return index >= 0 && index < kSlots ? m_pGridBg[index].get() : nullptr;
}

void LegionBossItem::setgridBg(int index, engine::Node* background) {
    if (index >= 0 && index < kSlots && m_pGridBg[index].get() != background) m_pGridBg[index] = background;
}

BossAward* LegionBossItem::getwarGrid(int index) const {
    return index >= 0 && index < kSlots ? m_pGrid[index].get() : nullptr;
}

void LegionBossItem::setwarGrid(int index, BossAward* slot) {
    if (index >= 0 && index < kSlots && m_pGrid[index].get() != slot) m_pGrid[index] = slot;
}
