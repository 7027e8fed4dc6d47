/*
 * Shows the legion's bosses as a horizontal row of cards and passes the chosen one on to its own
 * panel. init() builds the layout and an empty table, then sends the request; bossArr() turns the
 * reply into LegionBossModel records and refresh() sizes the table to them. The table calls back
 * into tableListCellWithShowed() for each card, and a card's button comes back through
 * LegionFightBoss1() with its index. m_pBosses links these steps: row numbers and card indexes are
 * both positions in it.
 */
#include "legionhall/LegionBoss1.h"

#include "boss/BossViewIds.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "legionhall/LegionBoss1Cell.h"
#include "legionhall/LegionHallViewIds.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

LegionBoss1* LegionBoss1::create() {
    return engine::create<LegionBoss1>(&LegionBoss1::init);
}

bool LegionBoss1::init() {
    if (!BaseView::init()) return false;
    // Created before the request goes out, because bossArr() empties this array without checking
    // that it exists.
    m_pBosses = engine::Array::create();
    m_pRoot = build({"LegionBoss1",
                     "LegionSelectBoss.ccbi",
                     {node(m_pListArea, "1"), label(m_pTitle, "6", "legionFightBossTile2", {16, 26})}});
    if (!m_pRoot) return false;
    if (m_pListArea) {
        const engine::Size size = m_pListArea->getContentSize();
        const engine::Point origin =
            panels()->getTargetRelativeViewOffset(getContentSize()) + m_pListArea->getPosition();
        // Every cell tagged 1.
        if ((m_pTable = ZZ_TableView::createTableView(engine::Rect(m_pListArea->getPosition(), size), origin,
                                                      1, engine::kScrollViewDirectionHorizontal,
                                                      engine::kTableViewFillTopDown))) {
            m_pTable->setDelegate(this);
            m_pTable->setIsScroll(true);
            // The list runs sideways, so the row "height" is a card's width: a list area 600 wide
            // gives 200 a card.
            m_pTable->setRowHight(size.width / kCardsShown);
            m_pTable->setRowNumber(0);
            m_pTable->setTag(1);
            m_pTable->reloadData();
            addChild(m_pTable);
        }
    }
    // Asked for last, so that the table is in place when the reply reaches refresh().
    request(kInfoType, nullptr, callfuncO_selector(LegionBoss1::bossArr), {.spinner = true, .quiet = true});
    return true;
}

void LegionBoss1::bossArr(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // Cleared first, so a second reply replaces the list instead of adding to it.
    m_pBosses->removeAllObjects();
    const auto add = [this](engine::Object* o) {
        // Entries that are not dictionaries are dropped, so m_pBosses holds nothing but
        // LegionBossModel; the static_casts further down rely on that.
        if (auto* boss = dynamic_cast<engine::Dictionary*>(o))
            m_pBosses->addObject(engine::RefPtr<LegionBossModel>::adopt(new LegionBossModel(boss)).get());
    };
    // "Boss" may come as a dictionary or as an array; either way the records keep the order of
    // iteration. With neither, the list ends up empty.
    engine::Object* bosses = body->objectForKey("Boss");
    if (auto* dict = dynamic_cast<engine::Dictionary*>(bosses))
        for (engine::DictElement* e : *dict)
            add(e->getObject());
    else if (auto* list = dynamic_cast<engine::Array*>(bosses))
        for (engine::Object* o : *list)
            add(o);
    refresh();
}

void LegionBoss1::refresh() {
    if (!m_pTable) return;
    // More bosses than the list shows at once scroll.
    m_pTable->setIsScroll(m_pBosses->count() > static_cast<unsigned int>(kCardsShown));
    m_pTable->setRowNumber(static_cast<int>(m_pBosses->count()));
    m_pTable->reloadData();
}

void LegionBoss1::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    // An index outside the current records leaves the cell as it is.
    if (index < 0 || static_cast<unsigned int>(index) >= m_pBosses->count()) return;
    auto* boss = static_cast<LegionBossModel*>(m_pBosses->objectAtIndex(static_cast<unsigned int>(index)));
    if (LegionBoss1Cell* card = cellRowTagged<LegionBoss1Cell>(cell, kCellTag))
        card->setInfo(index, this, callfuncO_selector(LegionBoss1::LegionFightBoss1), boss);
}

void LegionBoss1::LegionFightBoss1(engine::Object* index) {
    auto* at = dynamic_cast<engine::Integer*>(index);
    // The index was stored in the card when it was filled, so it is checked again against the
    // records held now.
    if (!at || at->getValue() < 0 || static_cast<unsigned int>(at->getValue()) >= m_pBosses->count()) return;
    m_pChosen =
        static_cast<LegionBossModel*>(m_pBosses->objectAtIndex(static_cast<unsigned int>(at->getValue())));
    // Held here: the record outlives the selection, which goes first.
    engine::RefPtr<LegionBossModel> boss = m_pChosen;
    // Fetched before the close, so that nothing after it needs this panel, which may be gone by
    // then.
    PopUpViewManager* views = panels();
    views->close(ViewIds::kLegionBoss1);
    // The boss's panel is built from the chosen record: its name, portrait and quality.
    views->open(ViewIds::kLegionBoss, PanelArgs{.obj = boss.get(), .title = panelText("legionBossTile")});
}
