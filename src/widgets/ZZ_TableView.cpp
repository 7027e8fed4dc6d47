/*
 * Forwards most calls to the single grid, m_pGrid, and turns the grid's cell requests and touches
 * into delegate calls. The grid asks for a cell, supplyCell provides it, and the delegate fills it
 * before it is handed back. Methods that reach for the grid test it first, so without one they do
 * nothing or return a neutral value.
 */
#include "widgets/ZZ_TableView.h"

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

ZZ_TableView::~ZZ_TableView() {
    // A destructor body runs before members and base parts are destroyed, so the children are
    // cleaned up while the list is still whole.
    removeAllChildrenWithCleanup(true);
}

int ZZ_TableView::getRowHeight() const {
    // Clamped before the cast, because converting a float outside the int range is undefined. The
    // bound is the largest float below 2^31; NaN also ends at the upper bound, since fmin returns
    // its other argument.
    return static_cast<int>(std::fmax(std::fmin(truncated(m_fRowHeight), 2147483520.0f), -2147483520.0f));
}

bool ZZ_TableView::getIsScroll() const {
    return m_pGrid && m_pGrid->getIsScroll();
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
    // The arithmetic runs in long long so that differences of extreme int values cannot overflow.
    const long long i = index;
    if (m_bVertical) {
        // With 20 rows of 50 in a view 400 high, inView is 8: index 5 gives n = 8 and an offset of
        // -400, while index 13 leaves only 7 rows and gives 0.
        long long n = rows - i - inView + 1;
        if (rows - i < inView) n = 0;
        setContentOffset(Point(0, truncated(-(h * static_cast<float>(n)))), animated);
        return;
    }
    float x = 0;
    // With the same numbers across, index 3 is on the first page and stays at 0, index 10 goes to
    // -500, and index 15 stops at the last full page, -600.
    if (i >= inView && i < rows - inView)
        x = truncated(-(h * static_cast<float>(i)));
    else if (i >= inView)
        x = truncated(-(h * static_cast<float>(rows - inView)));
    setContentOffset(Point(x, 0), animated);
}

Point ZZ_TableView::minContainerOffset() const {
    return m_pGrid ? m_pGrid->minContainerOffset() : Point();
}

Node* ZZ_TableView::getContainer() const {
    return m_pGrid ? m_pGrid->getContainer() : nullptr;
}

void ZZ_TableView::stopScrolling() {
    if (!m_pGrid) return;
    // Movement has two sources, actions on the container and selectors scheduled on the grid, so
    // both are ended.
    if (Node* container = m_pGrid->getContainer()) container->stopAllActions();
    m_pGrid->unscheduleAllSelectors();
}

Point ZZ_TableView::getTouchPos() const {
    return m_pGrid ? m_pGrid->getTouchPos() : Point();
}

void ZZ_TableView::resetTouchPriority(int priority) {
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    // Applies only to a grid that is already registered as a targeted handler; the priority is not
    // remembered here for a later registration.
    if (m_pGrid && touches->isTargetedRegistered(m_pGrid)) touches->setPriority(priority, m_pGrid);
}

void ZZ_TableView::setVisible(bool visible) {
    Layer::setVisible(visible);
    if (m_pGrid) m_pGrid->setVisible(visible);
}

void ZZ_TableView::setTouchCallBack(Object* target, SEL_CallFunc selector) {
    m_touchCallback = CallFunc(target, selector);
}

void ZZ_TableView::clearTouch() {
    if (m_pGrid) m_pGrid->clearTouch();
}

void ZZ_TableView::tableCellTouched(TableView*, TableViewCell* cell) {
    if (!cell) return;
    // Tagged before the delegate is tested, so the tag is set even when no delegate hears of the
    // tap.
    cell->setTag(m_nCellTag);
    if (!m_pDelegate) return;
    const int index = static_cast<int>(cell->getIdx());
    m_pDelegate->TableListCellWithSelected(cell, index);
    // Tested again because the first call runs panel code, which may have cleared the delegate.
    if (m_pDelegate) m_pDelegate->TableListCellWithSelected(this, cell, index);
}

void ZZ_TableView::tableCellTouchedBegan(TableView*, TableViewCell*) {
    if (m_pDelegate && m_touchCallback.isSet()) m_touchCallback.invoke();
}

TableViewCell* ZZ_TableView::tableCellAtIndex(TableView* table, unsigned int index) {
    bool isNew = false;
    TableViewCell* cell = supplyCell(table, isNew);
    const int row = static_cast<int>(index);
    if (m_pDelegate) m_pDelegate->tableListCellWithShowed(cell, row, isNew);
    if (m_pDelegate) m_pDelegate->tableListCellWithShowed(this, cell, row, isNew);
    return cell;
}
