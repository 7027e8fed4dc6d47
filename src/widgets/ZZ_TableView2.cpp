#include "widgets/ZZ_TableView2.h"

#include "engine/Create.h"
#include "engine/UserDefault.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableViewDelegate.h"

using namespace engine;

// The constructor initialises the layer, so the initialisers do not.
ZZ_TableView2::ZZ_TableView2() {
    Layer::init();
}

ZZ_TableView2* ZZ_TableView2::createTable(const Rect& rect, const Point& point, ScrollViewDirection direction,
                                          TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView2>(
        [&](ZZ_TableView2* list) { return list->init(rect, point, direction, order); });
}

ZZ_TableView2* ZZ_TableView2::createTableView(const Rect& rect, const Point& point, int cellTag,
                                              ScrollViewDirection direction,
                                              TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView2>(
        [&](ZZ_TableView2* list) { return list->init(rect, point, cellTag, direction, order); });
}

ZZ_TableView2* ZZ_TableView2::createTable(const Rect& rect, Node* parent, ScrollViewDirection direction,
                                          TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView2>(
        [&](ZZ_TableView2* list) { return list->init(rect, parent, direction, order); });
}

ZZ_TableView2* ZZ_TableView2::createListView(const Rect& rect, Node* parent, int tag,
                                             ScrollViewDirection direction,
                                             TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView2>(
        [&](ZZ_TableView2* list) { return list->initView(rect, parent, tag, direction, order); });
}

bool ZZ_TableView2::init(const Rect& rect, const Point& point, ScrollViewDirection direction,
                         TableViewVerticalFillOrder order) {
    return build(rect, point, nullptr, ZZ_GridPlacement::AtPoint, direction, order);
}

bool ZZ_TableView2::init(const Rect& rect, const Point& point, int cellTag, ScrollViewDirection direction,
                         TableViewVerticalFillOrder order) {
    if (!build(rect, point, nullptr, ZZ_GridPlacement::AtPoint, direction, order)) return false;
    m_nCellTag = cellTag;
    return true;
}

bool ZZ_TableView2::init(const Rect& rect, Node* parent, ScrollViewDirection direction,
                         TableViewVerticalFillOrder order) {
    return build(rect, Point(), parent, ZZ_GridPlacement::WorldOfParent, direction, order);
}

bool ZZ_TableView2::initView(const Rect& rect, Node* parent, int tag, ScrollViewDirection direction,
                             TableViewVerticalFillOrder order) {
    if (!build(rect, Point(), parent, ZZ_GridPlacement::WorldOfParentAR, direction, order)) return false;
    m_pGrid->setTag(tag);
    m_nCellTag = tag;
    return true;
}

bool ZZ_TableView2::build(const Rect& rect, const Point& point, Node* parent, ZZ_GridPlacement placement,
                          ScrollViewDirection direction, TableViewVerticalFillOrder order) {
    m_tViewSize = rect.size;
    m_tPosition = rect.origin;
    m_bVertical = direction == kScrollViewDirectionVertical;
    m_fCrossExtent = m_bVertical ? m_tViewSize.width : m_tViewSize.height;
    m_pGrid = ZZ_TableGrid::createInList(this, rect, point, parent, placement, direction, order);
    return m_pGrid != nullptr;
}

void ZZ_TableView2::reloadData() {
    if (m_pGrid) m_pGrid->reloadData(kTableViewReloadTop);
}

void ZZ_TableView2::setIsScroll(bool scroll) {
    if (m_pGrid) m_pGrid->setIsScroll(scroll);
}

void ZZ_TableView2::setContainer(Node* node) {
    if (m_pGrid) m_pGrid->setRealPosition(node ? node->convertToWorldSpace(m_tPosition) : m_tPosition);
}

void ZZ_TableView2::updateCellAtIndex(unsigned int index) {
    if (m_pGrid) m_pGrid->updateCellAtIndex(index);
}

void ZZ_TableView2::insertCellAtIndex(unsigned int index) {
    if (m_pGrid) m_pGrid->insertCellAtIndex(index);
}

void ZZ_TableView2::removeCellAtIndex(unsigned int index) {
    if (m_pGrid) m_pGrid->removeCellAtIndex(index);
}

TableViewCell* ZZ_TableView2::cellAtIndex(unsigned int index) const {
    return m_pGrid ? m_pGrid->cellAtIndex(index) : nullptr;
}

void ZZ_TableView2::setContentOffset(const Point& offset, bool animated) {
    if (m_pGrid) m_pGrid->setContentOffset(offset, animated);
}

Point ZZ_TableView2::getContentOffset() const {
    return m_pGrid ? m_pGrid->getContentOffset() : Point();
}

void ZZ_TableView2::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!cell) return;
    cell->setTag(m_nCellTag);
    if (m_pDelegate) m_pDelegate->TableListCellWithSelected(cell, static_cast<int>(cell->getIdx()));
}

Size ZZ_TableView2::cellSizeForTable(TableView*) {
    return m_bVertical ? Size(m_fCrossExtent, m_fRowHeight) : Size(m_fRowHeight, m_fCrossExtent);
}

TableViewCell* ZZ_TableView2::tableCellAtIndex(TableView* table, unsigned int index) {
    TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    const bool isNew = cell == nullptr;
    if (isNew) {
        cell = TableViewCell::create();
        cell->setTag(m_nCellTag);
    }
    if (m_pDelegate) m_pDelegate->tableListCellWithShowed(cell, static_cast<int>(index), isNew);
    return cell;
}

unsigned int ZZ_TableView2::numberOfCellsInTableView(TableView*) {
    return m_nRowNumber > 0 ? static_cast<unsigned int>(m_nRowNumber) : 0;
}

void ZZ_TableView2::tableCellTouchedBegan(TableView*, TableViewCell* cell) {
    if (!m_pDelegate || !cell) return;
    UserDefault* settings = UserDefault::sharedUserDefault();
    settings->setIntegerForKey(kCellKey, static_cast<int>(cell->getIdx()));
    settings->flush();
}
