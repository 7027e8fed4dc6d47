/*
 * Turns a layout area into a table view: it works out the row size, trims the rectangle for a
 * short vertical list, places it relative to the panel and fills it. The rectangle must be final
 * before the screen offset is taken from it.
 */
#include "arena/ArenaList.h"

#include "core/Global.h"
#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

ZZ_TableView* makeArenaList(engine::Node* parent, engine::Node* offsetOf, ZZ_TableViewDelegate* delegate,
                            const ArenaListSpec& spec) {
    // At least one visible row is required, as the row size is divided by it.
    if (!parent || !spec.area || spec.visible < 1) return nullptr;
    const engine::Size size = spec.area->getContentSize();
    engine::Rect rect(spec.area->getPosition(), size);
    const float extent = (spec.horizontal ? size.width : size.height) / static_cast<float>(spec.visible);
    if (!spec.horizontal && spec.alignTop && spec.rows < spec.visible) {
        // With an area 400 high, 5 visible rows and 3 present, a row is 80 and the shift 160: the
        // bottom rises by 160 and the height falls to 240, so the top edge stays.
        const float shift = static_cast<float>(static_cast<int>((spec.visible - spec.rows) * extent));
        rect.origin.y += shift;
        rect.size.height -= shift;
    }
    const engine::Point at =
        panels()->getTargetRelativeViewOffset(offsetOf ? offsetOf->getContentSize() : engine::Size()) +
        rect.origin;
    ZZ_TableView* list = ZZ_TableView::createTableView(
        rect, at, spec.cellTag,
        spec.horizontal ? engine::kScrollViewDirectionHorizontal : engine::kScrollViewDirectionVertical,
        engine::kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setRowNumber(spec.rows);
    list->setIsScroll(spec.rows > spec.visible);
    list->setRowHight(extent);
    // Comes after the delegate, row count and row size, which the reload works from.
    list->reloadData();
    parent->addChild(list);
    return list;
}

bool battleTipShown() {
    constexpr int kBattleTipTag = 103;
    engine::Node* top = global()->getTopLayer();
    return top && top->getChildByTag(kBattleTipTag) != nullptr;
}
