/*
 * Shows a scrolling line of rows while keeping cells just for those in view; cells that leave wait
 * in a queue, from which they can be taken for reuse. Running sums of the row sizes give the
 * content size, cell positions, hit tests and visibility, so they are rebuilt before anything that
 * reads them. Scrolling and single-row changes end in one layout pass, which recycles what left
 * the view and asks the data source for what entered. Touches highlight one cell and report a tap
 * if the finger lifts without having moved.
 */
#include "engine/TableView.h"

#include "engine/Create.h"
#include "engine/Touch.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
    TableView* table = engine::create<TableView>(&TableView::initWithViewSize, size, container);
    if (!table) return nullptr;
    table->setDataSource(dataSource);
    // Has to follow setDataSource: without a source the count is 0 and the table would measure no
    // rows.
    table->updateCellPositions();
    table->updateContentSize();
    return table;
}

bool TableView::initWithViewSize(const Size& size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container)) return false;
    setDirection(kScrollViewDirectionVertical);
    return true;
}

void TableView::setVerticalFillOrder(TableViewVerticalFillOrder order) {
    if (m_eVordering == order) return;
    m_eVordering = order;
    // The stored edges do not depend on the fill order, which rowSpan applies when reading them;
    // only cells already placed need laying out anew.
    if (!m_vCellsUsed.empty()) reloadData();
}

// The row count as last measured: the edge list has one entry more than there are rows. cellCount
// asks the data source instead, so the two differ between a change of the data and the call that
// reports it.
unsigned int TableView::shownRows() const {
    return m_vCellsPositions.empty() ? 0 : static_cast<unsigned int>(m_vCellsPositions.size()) - 1;
}

unsigned int TableView::cellCount() {
    return m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0;
}

// Stores running sums: sizes 40, 60 and 50 give edges 0, 40, 100, 150, and row i spans edges i to
// i + 1. A negative size counts as 0, so the edges never decrease.
void TableView::updateCellPositions() {
    const unsigned int count = cellCount();
    // Built aside: a data source that reloads from inside a size question finds the old edges intact.
    std::vector<float> edges(count + 1, 0.0f);
    float edge = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const Size size = m_pDataSource->tableCellSizeForIndex(this, i);
        edge += std::max(0.0f, vertical() ? size.height : size.width);
        edges[i + 1] = edge;
    }
    m_vCellsPositions = std::move(edges);
}

void TableView::updateContentSize() {
    const float extent = m_vCellsPositions.empty() ? 0 : m_vCellsPositions.back();
    const Size view = getViewSize();
    setContentSize(vertical() ? Size(view.width, extent) : Size(extent, view.height));
}

// Gives a row's span in container coordinates. A vertical table filled top down is mirrored: with
// edges 0, 40, 100, 150, row 0 spans 110 to 150 and row 2 spans 0 to 50. idx must be below
// shownRows(), since idx + 1 is read unchecked.
void TableView::rowSpan(unsigned int idx, float& low, float& high) const {
    low = m_vCellsPositions[idx];
    high = m_vCellsPositions[idx + 1];
    if (vertical() && m_eVordering == kTableViewFillTopDown) {
        const float total = m_vCellsPositions.back();
        const float top = total - low;
        low = total - high;
        high = top;
    }
}

Point TableView::offsetFromIndex(unsigned int idx) {
    if (idx >= shownRows()) return Point();
    float low = 0, high = 0;
    rowSpan(idx, low, high);
    return vertical() ? Point(0, low) : Point(low, 0);
}

unsigned int TableView::indexFromOffset(const Point& offset) {
    const float c = vertical() ? offset.y : offset.x;
    const unsigned int count = shownRows();
    for (unsigned int i = 0; i < count; ++i) {
        float low = 0, high = 0;
        rowSpan(i, low, high);
        // Half-open, so a point on a shared edge belongs to one row only, and a row of size 0 is
        // never hit.
        if (c >= low && c < high) return i;
    }
    return TableViewCell::kInvalidIndex;
}

TableViewCell* TableView::dequeueCell() {
    if (m_vCellsFreed.empty()) return nullptr;
    RefPtr<TableViewCell> cell = m_vCellsFreed.front();
    m_vCellsFreed.pop_front();
    // The cell has left the queue, so the table's own hold ends with this call; the autoreleased
    // reference keeps it alive for the caller.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    for (const RefPtr<TableViewCell>& cell : m_vCellsUsed)
        if (cell->getIdx() == idx) return cell.get();
    return nullptr;
}

// Moves a shown cell to the waiting queue. It is held throughout, since the erase may drop the
// last other reference. The delegate hears of it while the cell is still in the used list and
// keeps its index; reset comes after.
void TableView::recycle(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    if (m_pTouchedCell == cell) m_pTouchedCell = nullptr;
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    m_vCellsUsed.erase(std::remove_if(m_vCellsUsed.begin(), m_vCellsUsed.end(),
                                      [cell](const RefPtr<TableViewCell>& c) { return c.get() == cell; }),
                       m_vCellsUsed.end());
    cell->removeFromParentAndCleanup(false);
    cell->reset();
    m_vCellsFreed.push_back(keep);
}

void TableView::setIndexForCell(unsigned int idx, TableViewCell* cell) {
    cell->setAnchorPoint(Point(0, 0));
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
}

void TableView::placeCell(unsigned int idx) {
    if (!m_pDataSource) return;
    RefPtr<TableViewCell> cell(m_pDataSource->tableCellAtIndex(this, idx));
    if (!cell) return;
    // A data source that hands back a cell shown elsewhere, or one still waiting, moves it here.
    auto same = [&cell](const RefPtr<TableViewCell>& c) { return c.get() == cell.get(); };
    m_vCellsUsed.erase(std::remove_if(m_vCellsUsed.begin(), m_vCellsUsed.end(), same), m_vCellsUsed.end());
    m_vCellsFreed.erase(std::remove_if(m_vCellsFreed.begin(), m_vCellsFreed.end(), same),
                        m_vCellsFreed.end());
    // A different cell still shown for this row gives way, so the row does not end up with two.
    if (TableViewCell* other = cellAtIndex(idx); other && other != cell.get()) recycle(other);
    setIndexForCell(idx, cell.get());
    Node* container = getContainer();
    if (cell->getParent() != container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container->addChild(cell.get());
    }
    // Keeps the used list sorted by index, which this search itself needs. The cell was taken out
    // above, before its index changed, so the order held meanwhile.
    auto at =
        std::lower_bound(m_vCellsUsed.begin(), m_vCellsUsed.end(), idx,
                         [](const RefPtr<TableViewCell>& c, unsigned int i) { return c->getIdx() < i; });
    m_vCellsUsed.insert(at, cell);
}

void TableView::layOutVisibleCells() {
    // Recycling and placing call out to the delegate and the data source, which may scroll or
    // reload the table; the flag turns a nested pass into a no-op.
    if (m_bLayingOut || !getContainer()) return;
    m_bLayingOut = true;
    const unsigned int count = shownRows();
    const Point offset = getContentOffset();
    // The negated offset is where the view starts in the container: offset -110 with a view 40
    // high covers 110 to 150. A row spanning 50 to 110 only touches that edge and counts as out of
    // view.
    const float from = vertical() ? -offset.y : -offset.x;
    const float to = from + (vertical() ? getViewSize().height : getViewSize().width);
    auto inView = [&](unsigned int i) {
        float low = 0, high = 0;
        rowSpan(i, low, high);
        return low < to && high > from;
    };
    // Gathered first, because recycle erases from the list this loop walks.
    std::vector<RefPtr<TableViewCell>> leaving;
    for (const RefPtr<TableViewCell>& cell : m_vCellsUsed)
        if (cell->getIdx() >= count || !inView(cell->getIdx())) leaving.push_back(cell);
    // A will-recycle notice may reload, which recycles the rest first.
    for (const RefPtr<TableViewCell>& cell : leaving)
        if (std::any_of(m_vCellsUsed.begin(), m_vCellsUsed.end(),
                        [&](const RefPtr<TableViewCell>& c) { return c == cell; }))
            recycle(cell.get());
    // A data source may reload or change the rows while it hands out a cell: the bound is read again.
    for (unsigned int i = 0; i < shownRows(); ++i)
        if (inView(i) && !cellAtIndex(i)) placeCell(i);
    m_bLayingOut = false;
}

void TableView::didScroll() {
    layOutVisibleCells();
    ScrollView::didScroll();
}

void TableView::reloadData(TableViewReloadOffset where) {
    // Reads the front afresh each time, since recycle removes it and calls the delegate, which may
    // change the list too.
    while (!m_vCellsUsed.empty())
        recycle(m_vCellsUsed.front().get());
    updateCellPositions();
    updateContentSize();
    Point offset = relaxed(getContentOffset());
    if (where == kTableViewReloadTop) offset = Point(0, minContainerOffset().y);
    if (where == kTableViewReloadOrigin) offset = Point(0, 0);
    setContentOffset(offset, false);
}

// Recycling leaves a gap that the layout pass fills by asking the data source for the row again,
// if it is in view. The row is not measured again, so a new size has no effect here.
void TableView::updateCellAtIndex(unsigned int idx) {
    if (idx >= shownRows()) return;
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    layOutVisibleCells();
}

// The data source must already count the new row. Shown cells from idx on move up by one:
// inserting at 1 turns 0, 1, 2 into 0, 2, 3 and leaves row 1 for the layout pass to fill.
void TableView::insertCellAtIndex(unsigned int idx) {
    const unsigned int count = cellCount();
    if (idx >= count) return;
    for (const RefPtr<TableViewCell>& cell : m_vCellsUsed)
        if (cell->getIdx() >= idx) cell->setIdx(cell->getIdx() + 1);
    updateCellPositions();
    updateContentSize();
    // Cells before idx are placed again too: filled top down, positions count back from the total,
    // which the new row changed.
    for (const RefPtr<TableViewCell>& cell : m_vCellsUsed)
        setIndexForCell(cell->getIdx(), cell.get());
    layOutVisibleCells();
}

void TableView::removeCellAtIndex(unsigned int idx) {
    if (idx >= shownRows()) return;
    // Goes before the shift, or the next cell would take over an index still in use.
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    for (const RefPtr<TableViewCell>& cell : m_vCellsUsed)
        if (cell->getIdx() > idx) cell->setIdx(cell->getIdx() - 1);
    updateCellPositions();
    updateContentSize();
    for (const RefPtr<TableViewCell>& cell : m_vCellsUsed)
        setIndexForCell(cell->getIdx(), cell.get());
    layOutVisibleCells();
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    m_pTouchedCell = nullptr;
    if (getTouchCount() == 1 && getContainer()) {
        m_pTouchedCell = cellAtIndex(indexFromOffset(getContainer()->convertTouchToNodeSpace(touch)));
        if (m_pTouchedCell && m_pTableViewDelegate)
            m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
    }
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    ScrollView::ccTouchMoved(touch, event);
    // Once the touch has moved, the cell is let go for good, so lifting the finger later is no
    // tap.
    if (m_pTouchedCell && isTouchMoved()) {
        RefPtr<TableViewCell> cell(m_pTouchedCell);
        m_pTouchedCell = nullptr;
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, cell.get());
    }
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    if (hasTouch(touch) && m_pTouchedCell) {
        RefPtr<TableViewCell> cell(m_pTouchedCell);
        // Callbacks may release the table or drop the cell, so both are held to the end. The
        // delegate is checked again before the tap because the unhighlight call may have cleared
        // it.
        RefPtr<TableView> keep(this);
        m_pTouchedCell = nullptr;
        const bool tapped = !isTouchMoved() && viewRectInWorld().containsPoint(touch->getLocation());
        if (m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, cell.get());
            if (tapped && m_pTableViewDelegate) m_pTableViewDelegate->tableCellTouched(this, cell.get());
        }
    }
    ScrollView::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    // A cancelled touch ends the highlight and reports no tap.
    if (hasTouch(touch) && m_pTouchedCell) {
        RefPtr<TableViewCell> cell(m_pTouchedCell);
        m_pTouchedCell = nullptr;
        if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, cell.get());
    }
    ScrollView::ccTouchCancelled(touch, event);
}

} // namespace engine
