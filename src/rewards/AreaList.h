// areaList: the list a reward panel lays over one area node of its layout: the area's rectangle, placed
// where the layout's root stands centred in the window, its rows of rowSize (a height, or a width when
// sideways), reloaded; the list owner had under tag goes first, and the caller adds the new one under that
// tag. Null (and no list) without an area or root. Main thread only.
#pragma once

#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

namespace rewards_look {

struct AreaList {
    int rows = 0;
    float rowSize = 0;
    bool scroll = false;
    bool sideways = false;
};

inline ZZ_TableView* areaList(engine::Node* owner, int tag, engine::Node* area, engine::Node* root,
                              ZZ_TableViewDelegate* delegate, const AreaList& shape) {
    owner->removeChildByTag(tag, true);
    if (!area || !root) return nullptr;
    ZZ_TableView* list = ZZ_TableView::createTable(
        engine::Rect(area->getPosition(), area->getContentSize()),
        panels()->getTargetRelativeViewOffset(root->getContentSize()) + area->getPosition(),
        shape.sideways ? engine::kScrollViewDirectionHorizontal : engine::kScrollViewDirectionVertical,
        engine::kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setRowNumber(shape.rows);
    list->setIsScroll(shape.scroll);
    list->setRowHight(shape.rowSize);
    list->reloadData();
    return list;
}

} // namespace rewards_look
