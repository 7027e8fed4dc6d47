/*
 * Shows a scrolling list of bag rows laid over an area node. The row data, counts, area and
 * spacing are stored first; initBackpack then builds the table from them and registers this object
 * as its delegate. The table calls back for each row it shows, and a row view is built from the
 * stored array. Later data changes appear after UpdateCell.
 */
#include "smithy/UniversalBackpack.h"

#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "smithy/UniversalBackpackCell.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

UniversalBackpack* UniversalBackpack::create() {
    return engine::create<UniversalBackpack>(&UniversalBackpack::initView);
}

bool UniversalBackpack::initView() {
    return BaseView::init();
}

// Children go while this object is still complete; left to the base destructor, the table would
// outlive the delegate part it points to.
UniversalBackpack::~UniversalBackpack() {
    m_rows = nullptr;
    removeAllChildrenWithCleanup(true);
}

void UniversalBackpack::setBackPackShowInfo(int visibleRows, int rowCount, Node* area) {
    m_visibleRows = visibleRows;
    m_rowCount = rowCount;
    m_area = area;
}

void UniversalBackpack::initBackpack() {
    Node* area = m_area.get();
    // The row check also keeps the height division below from dividing by zero.
    if (!area || m_visibleRows < 1) return;
    const Size size = area->getContentSize();
    const Size parentSize = area->getParent() ? area->getParent()->getContentSize() : Size();
    const Point offset = panels()->getTargetRelativeViewOffset(parentSize) + area->getPosition();
    m_pTable = ZZ_TableView::createTable(Rect(0, 0, static_cast<float>(static_cast<int>(size.width)),
                                              static_cast<float>(static_cast<int>(size.height))),
                                         offset, kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    // An unset count of -1 becomes an empty table.
    m_pTable->setRowNumber(std::max(m_rowCount, 0));
    m_pTable->setIsScroll(true);
    // An area 400 high with 4 visible rows gives rows of 100.
    m_pTable->setRowHight(size.height / static_cast<float>(m_visibleRows));
    m_pTable->reloadData();
    addChild(m_pTable, 1000);
}

void UniversalBackpack::UpdateCell() {
    if (m_pTable) m_pTable->reloadData();
}

void UniversalBackpack::setisScroll(bool on) {
    if (m_pTable) m_pTable->setIsScroll(on);
}

void UniversalBackpack::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    // A reused cell still holds its former row, which would otherwise show beneath the new one.
    if (!isNew) cell->removeChildByTag(kRowContentTag, true);
    UniversalBackpackCell* row = UniversalBackpackCell::create(index, m_scaleProportion, m_spacing);
    if (!row) return;
    cell->addChild(row, 0, kRowContentTag);
    row->setInfo(index, m_rows.get());
}
