/*
 * Shows the players' records in a vertical table and keeps each row made, so that rows can be
 * redrawn without reloading the table. The selection lives in the records' flags, and the rows
 * follow it. A tap updates the flags and rows first and then sends the row's index over the bus.
 * The index stored in each row ties it to its record when the records are refreshed.
 */
#include "friends/JubaoFriendList.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/JubaoFriendCell.h"
#include "friends/model/JubaoModel.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
JubaoFriendModel* recordAt(Array* records, int index) {
    // The range is checked before the cast to unsigned, which would turn -1 into a huge index.
    if (!records || index < 0 || index >= static_cast<int>(records->count())) return nullptr;
    return dynamic_cast<JubaoFriendModel*>(records->objectAtIndex(static_cast<unsigned>(index)));
}
} // namespace

JubaoFriendList* JubaoFriendList::create(const Rect& rect, Array* records) {
    if (!records) return nullptr;
    return engine::create<JubaoFriendList>(&JubaoFriendList::initList, rect, records);
}

JubaoFriendList::~JubaoFriendList() {
    // The table may outlive this list for a moment, so it must not keep it as its delegate.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

bool JubaoFriendList::initList(const Rect& rect, Array* records) {
    if (!Layer::init()) return false;
    m_pRecords = records;
    m_pRows = Array::create();
    const int n = static_cast<int>(records->count());
    m_pTable = ZZ_TableView::createTable(Rect(0, 0, rect.size.width, rect.size.height), rect.origin,
                                         kScrollViewDirectionVertical, kTableViewFillTopDown);
    setContentSize(rect.size);
    if (!m_pTable) return true;
    // A list 400 high gives rows of 100.
    m_pTable->setRowHight(rect.size.height / kRowsShown);
    m_pTable->setRowNumber(n);
    m_pTable->setIsScroll(n > kRowsShown);
    // Row count, records and m_pRows are in place before the reload, as tableListCellWithShowed
    // uses them.
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
    addChild(m_pTable);
    return true;
}

void JubaoFriendList::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    bool made = false;
    JubaoFriendCell* row = cellRowMade<JubaoFriendCell>(cell, kCellTag, made);
    // A reused table cell already has its row in m_pRows; adding new ones alone keeps the array
    // free of duplicates.
    if (made) m_pRows->addObject(row);
    JubaoFriendModel* record = recordAt(m_pRecords.get(), index);
    if (!row || !record) return;
    row->updateCell(record);
    row->setTabelIndex(index);
}

void JubaoFriendList::TableListCellWithSelected(TableViewCell*, int index) {
    // The current choice is read from the records, not the rows, because a record may have no row
    // on screen. A tap on the selected row ends here without an event.
    int selected = -1;
    for (int i = 0; i < static_cast<int>(m_pRecords->count()); ++i)
        if (JubaoFriendModel* r = recordAt(m_pRecords.get(), i); r && r->getSelected()) {
            selected = i;
            break;
        }
    if (selected == index) return;
    // All records are cleared first: showSelected below reaches just those held by a row, so a
    // selected record scrolled out of view would keep its flag.
    for (Object* o : *m_pRecords)
        if (auto* r = dynamic_cast<JubaoFriendModel*>(o)) r->setSelected(false);
    for (Object* o : *m_pRows)
        if (auto* row = dynamic_cast<JubaoFriendCell*>(o)) row->showSelected(row->getTabelIndex() == index);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_JUBAO_DATA", Integer::create(index));
}

void JubaoFriendList::updateAllCell() {
    for (Object* o : *m_pRows)
        if (auto* row = dynamic_cast<JubaoFriendCell*>(o)) row->updateCell();
}

void JubaoFriendList::refreshData(Array* records) {
    m_pRecords = records;
    // Each row takes the record now standing at its index, so the new records must come in the
    // same order as the rows.
    for (Object* o : *m_pRows)
        if (auto* row = dynamic_cast<JubaoFriendCell*>(o))
            if (JubaoFriendModel* r = recordAt(m_pRecords.get(), row->getTabelIndex())) row->updateCell(r);
}

void JubaoFriendList::offsetByIndex(int index) {
    if (m_pTable) m_pTable->offsetByIndex(index + 1, false);
}
