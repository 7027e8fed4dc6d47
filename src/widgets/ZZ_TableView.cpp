#include "widgets/ZZ_TableView.h"

#include "engine/Create.h"
#include "engine/TouchDispatcher.h"
#include "widgets/ZZ_TableGrid.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <cmath>

using namespace engine;

namespace {
// Whole points, without the overflow of a cast from a huge float.
float truncated(float v) {
    return std::trunc(v);
}
} // namespace

ZZ_TableView* ZZ_TableView::createTable(const Rect& rect, const Point& point, ScrollViewDirection direction,
                                        TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView>(
        [&](ZZ_TableView* list) { return list->init(rect, point, direction, order); });
}

ZZ_TableView* ZZ_TableView::createTableView(const Rect& rect, const Point& point, int cellTag,
                                            ScrollViewDirection direction, TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView>(
        [&](ZZ_TableView* list) { return list->init(rect, point, cellTag, direction, order); });
}

ZZ_TableView* ZZ_TableView::createTable(const Rect& rect, Node* parent, ScrollViewDirection direction,
                                        TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView>(
        [&](ZZ_TableView* list) { return list->init(rect, parent, direction, order); });
}

ZZ_TableView* ZZ_TableView::createListView(const Rect& rect, Node* parent, int tag,
                                           ScrollViewDirection direction, TableViewVerticalFillOrder order) {
    return engine::create<ZZ_TableView>(
        [&](ZZ_TableView* list) { return list->initView(rect, parent, tag, direction, order); });
}

ZZ_TableView::~ZZ_TableView() {
    removeAllChildrenWithCleanup(true);
}

bool ZZ_TableView::init(const Rect& rect, const Point& point, ScrollViewDirection direction,
                        TableViewVerticalFillOrder order) {
    return build(rect, point, nullptr, ZZ_GridPlacement::AtPoint, direction, order);
}

bool ZZ_TableView::init(const Rect& rect, const Point& point, int cellTag, ScrollViewDirection direction,
                        TableViewVerticalFillOrder order) {
    if (!build(rect, point, nullptr, ZZ_GridPlacement::AtPoint, direction, order)) return false;
    m_nCellTag = cellTag;
    return true;
}

bool ZZ_TableView::init(const Rect& rect, Node* parent, ScrollViewDirection direction,
                        TableViewVerticalFillOrder order) {
    return build(rect, Point(), parent, ZZ_GridPlacement::WorldOfParent, direction, order);
}

bool ZZ_TableView::initView(const Rect& rect, Node* parent, int tag, ScrollViewDirection direction,
                            TableViewVerticalFillOrder order) {
    if (!build(rect, Point(), parent, ZZ_GridPlacement::WorldOfParentAR, direction, order)) return false;
    m_pGrid->setTag(tag);
    m_nCellTag = tag;
    return true;
}

bool ZZ_TableView::build(const Rect& rect, const Point& point, Node* parent, ZZ_GridPlacement placement,
                         ScrollViewDirection direction, TableViewVerticalFillOrder order) {
    if (!Layer::init()) return false;
    m_tViewSize = rect.size;
    m_tPosition = rect.origin;
    m_bVertical = direction == kScrollViewDirectionVertical;
    m_fCrossExtent = m_bVertical ? m_tViewSize.width : m_tViewSize.height;
    m_pGrid = ZZ_TableGrid::createInList(this, rect, point, parent, placement, direction, order);
    return m_pGrid != nullptr;
}

int ZZ_TableView::getRowHeight() const {
    return static_cast<int>(std::fmax(std::fmin(truncated(m_fRowHeight), 2147483520.0f), -2147483520.0f));
}

void ZZ_TableView::setIsScroll(bool scroll) {
    if (m_pGrid) m_pGrid->setIsScroll(scroll);
}

bool ZZ_TableView::getIsScroll() const {
    return m_pGrid && m_pGrid->getIsScroll();
}

void ZZ_TableView::reloadData() {
    if (m_pGrid) m_pGrid->reloadData(kTableViewReloadTop);
}

void ZZ_TableView::reloadDataEx() {
    if (m_pGrid) m_pGrid->reloadData(kTableViewReloadOrigin);
}

void ZZ_TableView::offsetByIndex(int index, bool animated) {
    const float h = m_fRowHeight;
    if (h <= 0 || !m_pGrid) return;
    const long long rows = m_nRowNumber;
    const long long inView =
        static_cast<long long>((m_bVertical ? m_tViewSize.height : m_tViewSize.width) / h);
    const long long i = index;
    if (m_bVertical) {
        long long n = rows - i - inView + 1;
        if (rows - i < inView) n = 0;
        setContentOffset(Point(0, truncated(-(h * static_cast<float>(n)))), animated);
        return;
    }
    float x = 0;
    if (i >= inView && i < rows - inView)
        x = truncated(-(h * static_cast<float>(i)));
    else if (i >= inView)
        x = truncated(-(h * static_cast<float>(rows - inView)));
    setContentOffset(Point(x, 0), animated);
}

void ZZ_TableView::setContentOffset(const Point& offset, bool animated) {
    if (m_pGrid) m_pGrid->setContentOffset(offset, animated);
}

Point ZZ_TableView::getContentOffset() const {
    return m_pGrid ? m_pGrid->getContentOffset() : Point();
}

Point ZZ_TableView::minContainerOffset() const {
    return m_pGrid ? m_pGrid->minContainerOffset() : Point();
}

Node* ZZ_TableView::getContainer() const {
    return m_pGrid ? m_pGrid->getContainer() : nullptr;
}

TableViewCell* ZZ_TableView::cellAtIndex(unsigned int index) const {
    return m_pGrid ? m_pGrid->cellAtIndex(index) : nullptr;
}

void ZZ_TableView::stopScrolling() {
    if (!m_pGrid) return;
    if (Node* container = m_pGrid->getContainer()) container->stopAllActions();
    m_pGrid->unscheduleAllSelectors();
}

Point ZZ_TableView::getTouchPos() const {
    return m_pGrid ? m_pGrid->getTouchPos() : Point();
}

void ZZ_TableView::resetTouchPriority(int priority) {
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    if (m_pGrid && touches->isTargetedRegistered(m_pGrid)) touches->setPriority(priority, m_pGrid);
}

void ZZ_TableView::setVisible(bool visible) {
    Layer::setVisible(visible);
    if (m_pGrid) m_pGrid->setVisible(visible);
}

void ZZ_TableView::setTouchCallBack(Object* target, SEL_CallFunc selector) {
    m_touchCallback = CallFunc(target, selector);
}

void ZZ_TableView::setContainer(Node* node) {
    if (!m_pGrid) return;
    m_pGrid->setRealPosition(node ? node->convertToWorldSpace(m_tPosition) : m_tPosition);
}

void ZZ_TableView::updateCellAtIndex(unsigned int index) {
    if (m_pGrid) m_pGrid->updateCellAtIndex(index);
}

void ZZ_TableView::insertCellAtIndex(unsigned int index) {
    if (m_pGrid) m_pGrid->insertCellAtIndex(index);
}

void ZZ_TableView::removeCellAtIndex(unsigned int index) {
    if (m_pGrid) m_pGrid->removeCellAtIndex(index);
}

void ZZ_TableView::clearTouch() {
    if (m_pGrid) m_pGrid->clearTouch();
}

void ZZ_TableView::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!cell) return;
    cell->setTag(m_nCellTag);
    if (!m_pDelegate) return;
    const int index = static_cast<int>(cell->getIdx());
    m_pDelegate->TableListCellWithSelected(cell, index);
    if (m_pDelegate) m_pDelegate->TableListCellWithSelected(this, cell, index);
}

void ZZ_TableView::tableCellTouchedBegan(TableView*, TableViewCell*) {
    if (m_pDelegate && m_touchCallback.isSet()) m_touchCallback.invoke();
}

Size ZZ_TableView::cellSizeForTable(TableView*) {
    return m_bVertical ? Size(m_fCrossExtent, m_fRowHeight) : Size(m_fRowHeight, m_fCrossExtent);
}

TableViewCell* ZZ_TableView::tableCellAtIndex(TableView* table, unsigned int index) {
    TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    const bool isNew = cell == nullptr;
    if (isNew) {
        cell = TableViewCell::create();
        cell->setTag(m_nCellTag);
    }
    const int row = static_cast<int>(index);
    if (m_pDelegate) m_pDelegate->tableListCellWithShowed(cell, row, isNew);
    if (m_pDelegate) m_pDelegate->tableListCellWithShowed(this, cell, row, isNew);
    return cell;
}

unsigned int ZZ_TableView::numberOfCellsInTableView(TableView*) {
    return m_nRowNumber > 0 ? static_cast<unsigned int>(m_nRowNumber) : 0;
}
