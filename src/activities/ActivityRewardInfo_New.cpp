/*
 * Turns the chosen gift into its contents row and rebuilds the slot table from it. A choice enters
 * through callFuncUpdateData, which stores the row in m_pShown, writes the description and
 * replaces the table; the table then calls back tableListCellWithShowed, which gives that same row
 * to each cell. m_pShown must therefore be set before the table is rebuilt. The gift list uses
 * contentsOf for its check before a claim, so what is shown and what is checked come from the same
 * lookup.
 */
#include "activities/ActivityRewardInfo_New.h"

#include "activities/ActivityRewardInfoCell_New.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

ActivityRewardInfo_New* ActivityRewardInfo_New::create(engine::Node* root, const ActivityRewardTables& tables,
                                                       engine::LabelTTF* description) {
    return engine::create<ActivityRewardInfo_New>(&ActivityRewardInfo_New::initWith, root, tables,
                                                  description);
}

// The map is copied, but both maps share the same dictionaries. root and description are plain
// pointers and must outlive this layer. A root without a child tagged 2 is no failure: the
// description still works and updateCell draws nothing.
bool ActivityRewardInfo_New::initWith(engine::Node* root, const ActivityRewardTables& tables,
                                      engine::LabelTTF* description) {
    if (!engine::Layer::init()) return false;
    m_pRoot = root;
    m_tables = tables;
    m_pDescription = description;
    m_pRewardArea = root ? root->getChildByTag(2) : nullptr;
    SystemStyle* style = ::style();
    m_fontSize = style->getFontSize16();
    if (m_pDescription) {
        m_pDescription->setFontSize(static_cast<float>(m_fontSize));
        style->setColor(m_pDescription, 32);
    }
    return true;
}

engine::Dictionary* ActivityRewardInfo_New::contentsOf(engine::Dictionary* gift,
                                                       const ActivityRewardTables& tables) {
    if (!gift) return nullptr;
    // A gift with ActivityId 3 and RewardId 5 reads the table stored under 3 at the key "5". A row
    // that is not a dictionary counts as missing.
    const int activity = ReplyNumber::intOf(gift, "ActivityId");
    auto table = tables.find(activity);
    engine::Dictionary* row = table == tables.end() || !table->second
                                  ? nullptr
                                  : dynamic_cast<engine::Dictionary*>(table->second->objectForKey(
                                        std::to_string(ReplyNumber::intOf(gift, "RewardId"))));
    if (!row) engine::log("ActivityRewardInfo_New: gift of activity %d has no contents row", activity);
    return row;
}

void ActivityRewardInfo_New::callFuncUpdateData(int index, engine::Array* gifts) {
    // An empty list or an index out of range leaves the last gift on display.
    if (!gifts || gifts->count() == 0 || index < 0 || static_cast<unsigned>(index) >= gifts->count()) return;
    auto* gift = dynamic_cast<engine::Dictionary*>(gifts->objectAtIndex(static_cast<unsigned>(index)));
    // Replaced even by null, so a gift without a row does not keep the items of the one before it.
    m_pShown = contentsOf(gift, m_tables);
    if (m_pDescription) {
        const bool own = gift && ReplyNumber::intOf(gift, "ActivityId") == 0;
        const std::string text = own ? (m_pShown ? m_pShown->valueForKey("Desc")->getCString() : "")
                                     : panelText("getFollwingReward");
        m_pDescription->setString(text.c_str());
        m_pDescription->setFontSize(static_cast<float>(m_fontSize));
    }
    removeChildByTag(kTableTag, true);
    updateCell();
}

void ActivityRewardInfo_New::updateCell() {
    if (!m_pRewardArea || !m_pRoot) return;
    const engine::Size area = m_pRewardArea->getContentSize();
    ZZ_TableView* table = ZZ_TableView::createTable(
        engine::Rect(m_pRewardArea->getPosition(), area),
        panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pRewardArea->getPosition(),
        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(kRows);
    table->setIsScroll(false);
    // The rows share the area's whole height, which is why scrolling is off: an area 200 high
    // gives two rows of 100.
    table->setRowHight(area.height / kRows);
    table->reloadData();
    addChild(table, 1, kTableTag);
}

void ActivityRewardInfo_New::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (ActivityRewardInfoCell_New* row = cellRowTagged<ActivityRewardInfoCell_New>(cell, 0, 0))
        row->setInfo(index, m_pShown.get());
}
