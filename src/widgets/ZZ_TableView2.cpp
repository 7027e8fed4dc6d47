/*
 * Passes cell requests and taps to the delegate, taking cells from supplyCell, and records where a
 * touch began in the user settings.
 */
#include "widgets/ZZ_TableView2.h"

#include "engine/UserDefault.h"
#include "widgets/ZZ_TableViewDelegate.h"

using namespace engine;

// The constructor initialises the layer, so the initialisers do not.
ZZ_TableView2::ZZ_TableView2() : ZZ_TableList(true) {
    Layer::init();
}

void ZZ_TableView2::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!cell) return;
    // Set before the delegate call, so the panel already finds the tag on the cell.
    cell->setTag(m_nCellTag);
    if (m_pDelegate) m_pDelegate->TableListCellWithSelected(cell, static_cast<int>(cell->getIdx()));
}

TableViewCell* ZZ_TableView2::tableCellAtIndex(TableView* table, unsigned int index) {
    bool isNew = false;
    TableViewCell* cell = supplyCell(table, isNew);
    if (m_pDelegate) m_pDelegate->tableListCellWithShowed(cell, static_cast<int>(index), isNew);
    return cell;
}

void ZZ_TableView2::tableCellTouchedBegan(TableView*, TableViewCell* cell) {
    if (!m_pDelegate || !cell) return;
    UserDefault* settings = UserDefault::sharedUserDefault();
    // One key serves every touch, so a new one overwrites the last index, even if it never ends as
    // a tap.
    settings->setIntegerForKey(kCellKey, static_cast<int>(cell->getIdx()));
    settings->flush();
}
