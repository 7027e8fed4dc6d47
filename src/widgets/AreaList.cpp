/*
 * Builds table views that fill an area of a panel's layout and loads their rows. Drawing and touch
 * are placed apart: areaTable gives the table one rectangle to draw in and a separate touch origin
 * in the framed window. The delegate, row count and row extent are set before reloadData, so that
 * the load works with the new values.
 */
#include "widgets/AreaList.h"

#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// A table the area's size, touched at the area's place in a framed window of frameSize, drawn at the
// area's position or at (0, 0).
ZZ_TableView* areaTable(Node* area, const Size& frameSize, bool drawnAtArea, ScrollViewDirection direction) {
    // A frame offset of (100, 50) and an area at (20, 30) put the touch origin at (120, 80).
    const Point at = panels()->getTargetRelativeViewOffset(frameSize) + area->getPosition();
    const Rect drawn(drawnAtArea ? area->getPosition() : Point(), area->getContentSize());
    return ZZ_TableView::createTable(drawn, at, direction, kTableViewFillTopDown);
}
} // namespace

ZZ_TableView* makeAreaList(Node* area, const Size& frameSize, ZZ_TableViewDelegate* delegate,
                           const AreaList& spec) {
    if (!area || spec.rowsInView <= 0) return nullptr;
    const Size size = area->getContentSize();
    ZZ_TableView* table = areaTable(area, frameSize, spec.drawnAtArea, spec.direction);
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setRowNumber(spec.rows);
    table->setIsScroll(spec.scrolls);
    const bool across = spec.direction == kScrollViewDirectionHorizontal;
    // Five rows in view of an area 300 high get 60 each.
    table->setRowHight((across ? size.width : size.height) / spec.rowsInView);
    table->reloadData();
    return table;
}

void reloadAreaList(ZZ_TableView* list, Node* area, ZZ_TableViewDelegate* delegate, int rows,
                    int rowsInView) {
    if (!list || rowsInView <= 0) return;
    list->setRowNumber(rows);
    // Five rows with five in view stay still; a sixth turns scrolling on.
    list->setIsScroll(rows > rowsInView);
    list->setRowHight(area ? area->getContentSize().height / rowsInView : 0);
    list->setDelegate(delegate);
    list->reloadData();
}

ZZ_TableView* addBareAreaList(Node* area, const Size& frameSize, ScrollViewDirection direction) {
    if (!area) return nullptr;
    // As a child of the area the table already starts at its corner, so drawing it at the area's
    // position would add that offset twice.
    ZZ_TableView* table = areaTable(area, frameSize, false, direction);
    if (table) area->addChild(table);
    return table;
}
