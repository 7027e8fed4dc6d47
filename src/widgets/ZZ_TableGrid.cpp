/*
 * Puts the engine's table view inside a list, with its own touch test and its own reported
 * position. Creation stores the view size, attaches the data source and loads the rows; setUp then
 * joins the grid to its list. A touch is checked against the stored size, reported to the grid
 * delegate and then handed to the table view.
 */
#include "widgets/ZZ_TableGrid.h"

#include "engine/Create.h"
#include "ui/PanelTouch.h"
#include "widgets/ZZ_TableGridDelegate.h"

using namespace engine;

ZZ_TableGrid* ZZ_TableGrid::create(TableViewDataSource* dataSource, const Size& size) {
    return create(dataSource, size, nullptr);
}

ZZ_TableGrid* ZZ_TableGrid::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
    ZZ_TableGrid* grid = engine::create<ZZ_TableGrid>(&ZZ_TableGrid::initWithViewSize, size, container);
    if (!grid) return nullptr;
    // The touch test reads this copy, which is set only here, so resizing the view later does not
    // change the area that takes touches.
    grid->m_tGridViewSize = size;
    grid->setDataSource(dataSource);
    // This runs before setUp, so the data source must already be able to give its row count and
    // sizes.
    grid->reloadData();
    return grid;
}

void ZZ_TableGrid::setUp(TableViewDelegate* delegate, Node* list, const Rect& rect, const Point& point,
                         Node* parent, ZZ_GridPlacement placement, ScrollViewDirection direction,
                         TableViewVerticalFillOrder order) {
    setDirection(direction);
    setAnchorPoint(Point(0, 0));
    setDelegate(delegate);
    setVerticalFillOrder(order);
    list->addChild(this);
    list->setContentSize(rect.size);
    Point real = point;
    if (placement == ZZ_GridPlacement::WorldOfParent)
        real = parent ? parent->convertToWorldSpace(rect.origin) : rect.origin;
    if (placement == ZZ_GridPlacement::WorldOfParentAR)
        real = parent ? parent->convertToWorldSpaceAR(rect.origin) : rect.origin;
    // With origin (10, 20) and AtPoint (300, 400), the grid is drawn at (10, 20) while getPosition
    // answers (300, 400).
    setPosition(rect.origin);
    setRealPosition(real);
}

ZZ_TableGrid::ZZ_TableGrid() {
    PanelTouch::follow(this, kPriorityOffset, false);
}

ZZ_TableGrid::~ZZ_TableGrid() {
    if (Node* container = getContainer()) container->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
}

bool ZZ_TableGrid::ccTouchBegan(Touch* touch, Event* event) {
    // Only a hidden grid without an owner declines at once. A hidden one with an owner still claims: the
    // engine's own handling declines a hidden view, so it neither scrolls nor selects.
    if (!touch || (!visibleWithAncestors() && !m_pGridDelegate)) return false;
    Node* container = getContainer();
    if (!container) return false;
    const Point local = convertTouchToNodeSpace(touch);
    if (!Rect(0, 0, m_tGridViewSize.width, m_tGridViewSize.height).containsPoint(local)) return false;
    // The cell under the finger.
    TableViewCell* cell = cellAtIndex(indexFromOffset(container->convertTouchToNodeSpace(touch)));
    // A touch that meets no cell sends no notice but is still claimed.
    if (cell && m_pGridDelegate) m_pGridDelegate->tableCellTouchedBegan(this, cell);
    TableView::ccTouchBegan(touch, event);
    return true;
}

void ZZ_TableGrid::ccTouchMoved(Touch* touch, Event* event) {
    if (m_bScroll) TableView::ccTouchMoved(touch, event);
}

// The owner hears of a scroll after the table has handled it.
void ZZ_TableGrid::didScroll() {
    TableView::didScroll();
    if (m_pGridDelegate) m_pGridDelegate->scrollViewDidScroll(this);
}
