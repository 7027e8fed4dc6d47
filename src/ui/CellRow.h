// CellRow: the one create-or-reuse of a table cell's content. A table hands its cells back with their
// children, so a list's cell-showing hook asks for its row and fills it:
//
//     void XPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
//         if (XCell* row = cellRow<XCell>(cell, index)) row->show(recordAt(index));
//     }
//
// The row is the cell's child tagged kCellRowTag (or the tag given to cellRowTagged) when it is of class
// C; otherwise C::create(args...) is made, tagged and added. Null when there is no cell or the row cannot
// be made. A cell class declares its layout rows (buildLayout with itself as owner) and its show(record).
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <utility>

inline constexpr int kCellRowTag = 1001;

template <class C, class... Args> C* cellRowTagged(engine::Node* cell, int tag, Args&&... args) {
    if (!cell) return nullptr;
    if (C* row = dynamic_cast<C*>(cell->getChildByTag(tag))) return row;
    C* row = C::create(std::forward<Args>(args)...);
    if (row) cell->addChild(row, 0, tag);
    return row;
}

template <class C, class... Args> C* cellRow(engine::Node* cell, Args&&... args) {
    return cellRowTagged<C>(cell, kCellRowTag, std::forward<Args>(args)...);
}
