/*
 * Fills a table with two-entry rows and lets a row click through only after the table has reported
 * a selection. A derived panel calls readEntries() before initTabelView(), because the row count
 * comes from the entries. The table calls back to fill its cells, the rows call selectHandler(),
 * and takeClick() tells that handler whether the click counts.
 */
#include "login/views/ServerListPanel.h"

#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "login/views/ServerListItem.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

namespace {
// Shared by the code that creates a row in its cell and by rowAt(), which finds it again.
constexpr int kRowTag = 0;
}

ServerListPanel::~ServerListPanel() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

void ServerListPanel::readEntries(engine::Object* serverList) {
    ServerModel::readList(serverList, m_entries);
}

void ServerListPanel::initTabelView(engine::Node* listArea, int visibleRows) {
    m_rowCount = static_cast<int>(m_entries.size() / 2);
    // The pointer is cleared before the early return below, so a call without a usable area leaves
    // no stale table behind.
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (!listArea || visibleRows < 1) return;
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    const engine::Point position = listArea->getPosition();
    const engine::Size size = listArea->getContentSize();
    m_pTable = ZZ_TableView::createTable(engine::Rect(position.x, position.y, size.width, size.height),
                                         offset + position, engine::kScrollViewDirectionVertical,
                                         engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(m_rowCount);
    m_pTable->setIsScroll(m_rowCount > visibleRows);
    // The guard above keeps the divisor at 1 or more. An area 300 high with 4 visible rows gives
    // rows of 75, and scrolling starts with the fifth row.
    m_pTable->setRowHight(size.height / static_cast<float>(visibleRows));
    m_pTable->reloadData();
    addChild(m_pTable);
}

void ServerListPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false;
    ServerListItem* row = cellRowMade<ServerListItem>(cell, kRowTag, made);
    if (!row) return;
    // A reused cell keeps its row and click target; only the entries change.
    if (made) row->setClickBackFun(this, callfuncO_selector(ServerListPanel::selectHandler));
    row->setInfo(index, m_entries);
}

void ServerListPanel::TableListCellWithSelected(engine::TableViewCell*, int) {
    m_bClickArmed = true;
}

ServerListItem* ServerListPanel::rowAt(int index) const {
    if (!m_pTable || index < 0) return nullptr;
    // Negative indexes were refused above because the cast would turn -1 into a huge cell number.
    engine::TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned int>(index));
    return cell ? dynamic_cast<ServerListItem*>(cell->getChildByTag(kRowTag)) : nullptr;
}

ServerModel* ServerListPanel::takeClick(engine::Object* object) {
    if (!m_bClickArmed) return nullptr;
    // The gate closes before the object is checked, so even an object that is no ServerModel uses
    // up the selection.
    m_bClickArmed = false;
    auto* entry = dynamic_cast<ServerModel*>(object);
    if (!entry) return nullptr;
    engine::log("点击l了");
    engine::log("点击%s服务器", entry->getName().c_str());
    return entry;
}

void ServerListPanel::showCentreTip(const char* key) {
    toastText(texts()->getLanguageByKey(key, nullptr, nullptr));
}
