/*
 * Replaces a page's table list with a new one laid over a given area, taking the rows and
 * direction from the spec. The caller's reference holds the list between calls and shows the next
 * call what to remove.
 */
#include "tower/RankList.h"

#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

ZZ_TableView* remakeRankList(engine::RefPtr<ZZ_TableView>& list, engine::Node* page,
                             ZZ_TableViewDelegate* delegate, engine::Node* root, engine::Node* area,
                             const RankListSpec& spec) {
    if (list) {
        // Cleared first, so that the old list cannot call the page even if something else still
        // holds it.
        list->setDelegate(nullptr);
        list->removeFromParentAndCleanup(true);
        list = nullptr;
    }
    if (!area || !root) return nullptr;
    const engine::Size size = area->getContentSize();
    const engine::Point at =
        panels()->getTargetRelativeViewOffset(root->getContentSize()) + area->getPosition();
    // Over the area's own rectangle: the list is the page's child.
    list = ZZ_TableView::createTableView(engine::Rect(area->getPosition(), size), at, 0, spec.direction,
                                         engine::kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setRowNumber(spec.rows);
    list->setIsScroll(spec.scrolls);
    const bool across = spec.direction == engine::kScrollViewDirectionHorizontal;
    // An area 400 high with 5 rows in view gives rows of 80, so rowsInView must not be zero.
    list->setRowHight((across ? size.width : size.height) / spec.rowsInView);
    // Loads the cells only once the delegate, count and row size are set, since it works from
    // them.
    list->reloadData();
    page->addChild(list.get(), 1, spec.tag);
    return list.get();
}
