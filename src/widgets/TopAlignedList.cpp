/*
 * Builds a vertical table over a layout area, each row as high as the area's height divided by
 * rowsInView, and can swap an existing table for a new one. The table is loaded last, once its
 * delegate, row count, row height and parent are set.
 */
#include "widgets/TopAlignedList.h"

#include "ui/BaseView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

ZZ_TableView* TopAlignedList::create(BaseView* panel, Node* area, int rows, int rowsInView,
                                     ZZ_TableViewDelegate* delegate, Node* parent, int cellTag) {
    if (!panel || !area || rowsInView <= 0) return nullptr;
    Rect rect(area->getPositionX(), area->getPositionY(), area->getContentSize().width,
              area->getContentSize().height);
    const float row = rect.size.height / static_cast<float>(rowsInView);
    if (rows <= rowsInView) {
        // y grows upwards, so raising the origin and cutting the height by the same amount lifts
        // the bottom edge and leaves the top in place. An area 400 high for 4 rows gives 100 per
        // row; with 3 rows the shift is 100 and the table is 300 high. The inner cast drops the
        // fraction, so the shift is a whole number.
        const float shift = static_cast<float>(static_cast<int>(static_cast<float>(rowsInView - rows) * row));
        rect.origin.y += shift;
        rect.size.height -= shift;
    }
    const Point at = panels()->getTargetRelativeViewOffset(panel->getContentSize()) + rect.origin;
    ZZ_TableView* table =
        cellTag != 0
            ? ZZ_TableView::createTableView(rect, at, cellTag, kScrollViewDirectionVertical,
                                            kTableViewFillTopDown)
            : ZZ_TableView::createTable(rect, at, kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setRowNumber(rows);
    table->setIsScroll(rows > rowsInView);
    table->setRowHight(row);
    (parent ? parent : panel)->addChild(table);
    table->reloadData();
    return table;
}

void TopAlignedList::replace(ZZ_TableView*& list, BaseView* panel, Node* area, int rows, int rowsInView,
                             ZZ_TableViewDelegate* delegate, Node* parent, int cellTag) {
    if (ZZ_TableView* old = list) {
        list = nullptr;
        old->removeFromParentAndCleanup(true);
    }
    list = create(panel, area, rows, rowsInView, delegate, parent, cellTag);
}
