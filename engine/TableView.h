// A table view: a scroll view whose container holds one cell per row, only for the rows in view.
//
// - The data source answers the count, the common cell size, the size at an index (by default the
//   common size) and the cell for an index. Cells in view are requested in ascending index; cells that
//   leave the view are recycled: the delegate hears will-recycle, the cell is detached without clean-up
//   (children and tag kept) and waits for dequeueCell (first recycled, first handed back).
// - Vertical fill order 0 (top-down) puts row 0 at the top of the content, 1 (bottom-up) at the bottom.
// - reloadData recycles every shown cell, recomputes positions and content size, keeps the offset
//   within its bounds and requests the cells in view.
// - Selection: a single touch that began on a cell and ends unmoved inside the view unhighlights the
//   cell and reports it touched; a move that starts a drag, or a cancel, only unhighlights it.
// Main thread only.
#pragma once

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

#include <deque>
#include <vector>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    // The data source hands the cell over auto-released (or reused from dequeueCell).
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

// Where a reload leaves the offset: kept within its bounds; at (0, smallest y), which shows the top of
// the content (and the left, since a horizontal table has no y range); or at (0, 0).
enum TableViewReloadOffset {
    kTableViewReloadKeep,
    kTableViewReloadTop,
    kTableViewReloadOrigin,
};

enum TableViewVerticalFillOrder {
    kTableViewFillTopDown = 0,
    kTableViewFillBottomUp = 1,
};

class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    bool initWithViewSize(const Size& size, Node* container) override;

    // Neither is owned.
    void setDataSource(TableViewDataSource* source) { m_pDataSource = source; }
    TableViewDataSource* getDataSource() const { return m_pDataSource; }
    void setDelegate(TableViewDelegate* delegate) {
        m_pTableViewDelegate = delegate;
        ScrollView::setDelegate(delegate);
    }
    TableViewDelegate* getDelegate() const { return m_pTableViewDelegate; }

    void setVerticalFillOrder(TableViewVerticalFillOrder order);
    TableViewVerticalFillOrder getVerticalFillOrder() const { return m_eVordering; }

    void reloadData(TableViewReloadOffset where = kTableViewReloadKeep);
    // The first recycled cell, auto-released, or null.
    TableViewCell* dequeueCell();
    // The cell shown for the row, or null.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // Asks the data source again for the row when it is in view.
    void updateCellAtIndex(unsigned int idx);
    // The count has grown by one at idx: later rows move down one place.
    void insertCellAtIndex(unsigned int idx);
    // The count has shrunk by one at idx: its cell is recycled and later rows move up.
    void removeCellAtIndex(unsigned int idx);
    // The row at a point of the container, or kInvalidIndex when none lies there.
    unsigned int indexFromOffset(const Point& offset);
    // Where row idx sits in the container (its lower-left corner).
    Point offsetFromIndex(unsigned int idx);

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    // Lays the rows in view out, then tells the delegate.
    void didScroll() override;

private:
    unsigned int cellCount();
    // The rows laid out at the last reload or change.
    unsigned int shownRows() const;
    void updateCellPositions();
    void updateContentSize();
    void layOutVisibleCells();
    void setIndexForCell(unsigned int idx, TableViewCell* cell);
    void placeCell(unsigned int idx);
    void recycle(TableViewCell* cell);
    // Along the scroll axis, the interval [low, high) that row idx covers in the container.
    void rowSpan(unsigned int idx, float& low, float& high) const;
    bool vertical() const { return getDirection() != kScrollViewDirectionHorizontal; }

    TableViewDataSource* m_pDataSource = nullptr;
    TableViewDelegate* m_pTableViewDelegate = nullptr;
    TableViewVerticalFillOrder m_eVordering = kTableViewFillBottomUp;
    std::vector<float> m_vCellsPositions;            // count + 1 edges along the axis
    std::vector<RefPtr<TableViewCell>> m_vCellsUsed; // ascending index
    std::deque<RefPtr<TableViewCell>> m_vCellsFreed;
    TableViewCell* m_pTouchedCell = nullptr; // one of m_vCellsUsed
    bool m_bLayingOut = false;
};

} // namespace engine
