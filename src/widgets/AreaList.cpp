#include "widgets/AreaList.h"

#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

ZZ_TableView* makeAreaList(Node* area, const Size& frameSize, ZZ_TableViewDelegate* delegate,
                           const AreaList& spec) {
    if (!area || spec.rowsInView <= 0) return nullptr;
    const Size size = area->getContentSize();
    const Point at =
        Singleton<PopUpViewManager>::instance()->getTargetRelativeViewOffset(frameSize) + area->getPosition();
    const Rect drawn(spec.drawnAtArea ? area->getPosition() : Point(), size);
    ZZ_TableView* table = ZZ_TableView::createTable(drawn, at, spec.direction, kTableViewFillTopDown);
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setRowNumber(spec.rows);
    table->setIsScroll(spec.scrolls);
    const bool across = spec.direction == kScrollViewDirectionHorizontal;
    table->setRowHight((across ? size.width : size.height) / spec.rowsInView);
    table->reloadData();
    return table;
}

void reloadAreaList(ZZ_TableView* list, Node* area, ZZ_TableViewDelegate* delegate, int rows,
                    int rowsInView) {
    if (!list || rowsInView <= 0) return;
    list->setRowNumber(rows);
    list->setIsScroll(rows > rowsInView);
    list->setRowHight(area ? area->getContentSize().height / rowsInView : 0);
    list->setDelegate(delegate);
    list->reloadData();
}
