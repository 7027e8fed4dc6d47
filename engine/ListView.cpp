/*
 * Shows a delegate's cells end to end in a container node and scrolls them by touch. reload() asks
 * for the cells and records where each row starts; the layout, hit tests and snapping work from
 * those edges. m_fScroll is the distance scrolled from the first row, and containerPosition()
 * turns it into a place for either direction. A touch goes from ccTouchBegan() through
 * ccTouchMoved() to finishTouch(), which either snaps to the nearest row or reports a tap.
 * initWithMode() must come first, as it makes the container.
 */
#include "engine/ListView.h"

#include "engine/CallFuncAction.h"
#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Marks the snap movement, so it can be stopped without disturbing other actions on the container.
constexpr int kScrollActionTag = 0x1157;
} // namespace

ListView* ListView::create(ListViewMode mode) {
    return engine::create<ListView>(&ListView::initWithMode, mode);
}

ListView::ListView() {
    m_eTouchMode = kTouchesOneByOne;
    setSwallowsTouches(false);
}

bool ListView::initWithMode(ListViewMode mode) {
    if (!Layer::init()) return false;
    // Any value other than vertical counts as horizontal.
    m_eMode = mode == kListViewModeVertical ? kListViewModeVertical : kListViewModeHorizontal;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0, 0));
    m_pContainer = Node::create();
    addChild(m_pContainer.get());
    // Holds one more entry than there are rows: the start of each row, then the end of the last.
    m_vStarts.assign(1, 0.0f);
    setScroll(0);
    setTouchEnabled(true);
    return true;
}

void ListView::setContentSize(const Size& size) {
    Layer::setContentSize(size);
    // Needed even when the scroll is unchanged, since a vertical list hangs from its top edge and
    // moves with the height.
    setScroll(clampScroll(m_fScroll));
}

float ListView::length() const {
    return m_vStarts.empty() ? 0 : m_vStarts.back();
}

float ListView::viewLength() const {
    return m_eMode == kListViewModeHorizontal ? getContentSize().width : getContentSize().height;
}

// A row past the last one answers the total length.
float ListView::rowStart(unsigned int row) const {
    return row < m_vStarts.size() ? m_vStarts[row] : length();
}

float ListView::clampScroll(float s) const {
    // The inner maximum keeps the range valid when the rows are shorter than the view. Length 300
    // in a view of 100 allows 0 to 200; length 50 allows just 0.
    return std::clamp(s, 0.0f, std::max(0.0f, length() - viewLength()));
}

Point ListView::containerPosition(float s) const {
    // Vertical rows lie below the container's origin. With a height of 100 and a scroll of 30 the
    // origin is at 130, so the row starting at 30 has its top at the view's top.
    return m_eMode == kListViewModeHorizontal ? Point(-s, 0) : Point(0, getContentSize().height + s);
}

void ListView::setScroll(float s) {
    m_fScroll = s;
    // The container is null until initWithMode() makes it; before that just the number is kept.
    if (m_pContainer) m_pContainer->setPosition(containerPosition(s));
}

ListViewCell* ListView::cellAtRow(unsigned int row) const {
    return row < m_vCells.size() ? m_vCells[row].get() : nullptr;
}

void ListView::reload() {
    // Old rows leave without clean-up: what they show may move to the new rows with its actions.
    for (const RefPtr<ListViewCell>& cell : m_vCells)
        if (cell) cell->removeFromParentAndCleanup(false);
    m_vCells.clear();
    m_vStarts.assign(1, 0.0f);
    m_nSelectedRow = -1;
    const unsigned int count = m_pDelegate ? m_pDelegate->listViewNumberOfCells(this) : 0;
    float edge = 0;
    for (unsigned int row = 0; row < count; ++row) {
        // The delegate is tested again for each row because its own callback may clear it. A null
        // cell keeps its row number but takes no room.
        RefPtr<ListViewCell> cell(m_pDelegate ? m_pDelegate->listViewCellForRow(this, row) : nullptr);
        const Size size = cell ? cell->getContentSize() : Size();
        const float extent = std::max(0.0f, m_eMode == kListViewModeHorizontal ? size.width : size.height);
        if (cell) {
            cell->setAnchorPoint(Point(0, 0));
            // Cells are placed by their lower left corner: after a row of 40, a vertical one of 60
            // goes to y -100 and reaches up to -40.
            cell->setPosition(m_eMode == kListViewModeHorizontal ? Point(edge, 0)
                                                                 : Point(0, -(edge + extent)));
            // A cell handed back by the delegate may still hang in another parent, and must leave
            // it before being added here.
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            m_pContainer->addChild(cell.get());
        }
        m_vCells.push_back(cell);
        edge += extent;
        m_vStarts.push_back(edge);
    }
    // Keeps the old scroll as far as the new length allows.
    setScroll(clampScroll(m_fScroll));
}

int ListView::rowForTouch(const Touch* touch) const {
    if (!touch || !m_pContainer) return -1;
    const Point p = m_pContainer->convertTouchToNodeSpace(touch);
    const bool horizontal = m_eMode == kListViewModeHorizontal;
    const float along = horizontal ? p.x : -p.y;
    const float across = horizontal ? p.y : p.x;
    for (unsigned int row = 0; row + 1 < m_vStarts.size(); ++row) {
        // The end of a row belongs to the next one: with starts 0, 40 and 100, a touch at 40 is
        // row 1. Rows of no length never match.
        if (along < m_vStarts[row] || along >= m_vStarts[row + 1]) continue;
        const ListViewCell* cell = m_vCells[row].get();
        const float extent =
            cell ? (horizontal ? cell->getContentSize().height : cell->getContentSize().width) : 0;
        return across >= 0 && across < extent ? static_cast<int>(row) : -1;
    }
    return -1;
}

void ListView::scrollCellToFront(unsigned int row, bool animated) {
    if (m_vCells.empty()) return;
    row = std::min(row, static_cast<unsigned int>(m_vCells.size()) - 1);
    // The row asked for is what the delegate hears, even if the end of the list keeps it from
    // reaching the front.
    m_uFrontRow = row;
    const float target = clampScroll(rowStart(row));
    m_pContainer->stopActionByTag(kScrollActionTag);
    if (!animated) {
        setScroll(target);
        didScrollToFront();
        return;
    }
    // The scroll takes its final value at once, while the container gets there through the action.
    m_fScroll = target;
    Action* move = Sequence::createWithTwoActions(
        MoveTo::create(kSnapDuration, containerPosition(target)),
        CallFuncAction::create(this, callfunc_selector(ListView::didScrollToFront)));
    move->setTag(kScrollActionTag);
    m_pContainer->runAction(move);
}

// Also the last step of the snap sequence. If a touch stops that sequence, this notice is not sent
// for it.
void ListView::didScrollToFront() {
    if (m_pDelegate) m_pDelegate->listViewDidScrollToRow(this, m_uFrontRow);
}

void ListView::selectCellAtRow(unsigned int row) {
    if (ListViewCell* cell = cellAtRow(row)) cell->selected();
    if (static_cast<int>(row) != m_nSelectedRow) {
        if (m_nSelectedRow >= 0) unselectCellAtRow(static_cast<unsigned int>(m_nSelectedRow));
        m_nSelectedRow = static_cast<int>(row);
    }
}

void ListView::unselectCellAtRow(unsigned int row) {
    // m_nSelectedRow is left alone, so a slide calls unselected() twice on the same cell: when it
    // starts and when the touch ends.
    if (ListViewCell* cell = cellAtRow(row)) cell->unselected();
}

// Lets a list nested in another refuse new touches while an outer one is being dragged.
bool ListView::enclosingListSliding() const {
    for (const Node* n = getParent(); n; n = n->getParent())
        if (const auto* list = dynamic_cast<const ListView*>(n); list && list->isSliding()) return true;
    return false;
}

bool ListView::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !m_bEnabled || m_bTracking || m_vCells.empty() || enclosingListSliding()) return false;
    if (!isVisibleUpwards()) return false;
    const Point local = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local)) return false;
    const int row = rowForTouch(touch);
    if (row < 0) return false;
    m_tTouchBegan = touch->getLocation();
    m_fScrollAtBegan = m_fScroll;
    m_dTouchTime = monotonicSeconds();
    m_pContainer->stopActionByTag(kScrollActionTag);
    // Since the scroll already holds the snap's target, a touch during a snap puts the container
    // there and drags from that point.
    setScroll(m_fScroll);
    m_bTracking = true;
    m_pTrackedTouch = touch;
    m_nStartRow = row;
    if (!m_bSliding) selectCellAtRow(static_cast<unsigned int>(row));
    return true;
}

void ListView::ccTouchMoved(Touch* touch, Event*) {
    if (!m_bTracking || touch != m_pTrackedTouch || m_bSlideLocked) return;
    const Point delta = touch->getLocation() - m_tTouchBegan;
    // Positive means further into the list: a finger going 20 left, or 20 up in a vertical list,
    // adds 20.
    const float along = m_eMode == kListViewModeHorizontal ? -delta.x : delta.y;
    if (!m_bSliding) {
        if (std::fabs(along) < kSlideThreshold) return;
        m_bSliding = true;
        if (m_nSelectedRow >= 0) unselectCellAtRow(static_cast<unsigned int>(m_nSelectedRow));
    }
    // Measured from where the touch began, so a drag past an end must come back that far before
    // the rows move again.
    setScroll(clampScroll(m_fScrollAtBegan + along));
}

void ListView::finishTouch(const Touch* touch, bool mayTap) {
    if (!m_bTracking || touch != m_pTrackedTouch) return;
    // The delegate or a cell may drop the list during these calls.
    RefPtr<ListView> keep(this);
    m_bTracking = false;
    m_pTrackedTouch = nullptr;
    if (m_nSelectedRow >= 0) unselectCellAtRow(static_cast<unsigned int>(m_nSelectedRow));
    if (m_bSliding) {
        m_bSliding = false;
        unsigned int nearest = 0;
        // On a tie the lower row wins: with starts 0, 40 and 100 and a scroll of 70, row 1 is
        // chosen.
        for (unsigned int row = 1; row < m_vCells.size(); ++row)
            if (std::fabs(rowStart(row) - m_fScroll) < std::fabs(rowStart(nearest) - m_fScroll))
                nearest = row;
        scrollCellToFront(nearest, true);
        return;
    }
    const int row = rowForTouch(touch);
    // A tap counts if the finger lifts on the row it came down on; a slide has already returned
    // above.
    if (mayTap && row >= 0 && row == m_nStartRow && m_pDelegate)
        m_pDelegate->listViewDidClickCellAtRow(this, static_cast<unsigned int>(row));
}

void ListView::ccTouchEnded(Touch* touch, Event*) {
    finishTouch(touch, true);
}

// Differs from an ended touch just in the click: the highlight is still cleared and a slide still
// snaps.
void ListView::ccTouchCancelled(Touch* touch, Event*) {
    finishTouch(touch, false);
}

} // namespace engine
