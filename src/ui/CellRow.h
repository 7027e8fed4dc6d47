// CellRow: the one create-or-reuse of a table cell's content. A table hands its cells back with their
// children, so a list's cell-showing hook asks for its row and fills it:
//
//     void XPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
//         if (XCell* row = cellRow<XCell>(cell, index)) row->show(recordAt(index));
//     }
//
// The row is the cell's child tagged kCellRowTag (or the tag given to cellRowTagged) when it is of class
// C; otherwise C::create(args...) is made, tagged and added, in place of a child of another class under
// that tag (so a cell never gathers a row per showing). Null when there is no cell or the row cannot be
// made. cellRowMade also tells whether the row was made now, for a hook that keeps the rows it made or
// sizes its list by the first. A cell class declares its layout rows (buildLayout with itself as owner)
// and its show(record).
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <utility>

inline constexpr int kCellRowTag = 1001;

template <class C, class... Args> C* cellRowMade(engine::Node* cell, int tag, bool& made, Args&&... args) {
    made = false;
    if (!cell) return nullptr;
    engine::Node* held = cell->getChildByTag(tag);
    if (C* row = dynamic_cast<C*>(held)) return row;
    C* row = C::create(std::forward<Args>(args)...);
    if (!row) return nullptr;
    if (held) cell->removeChild(held, true);
    cell->addChild(row, 0, tag);
    made = true;
    return row;
}

template <class C, class... Args> C* cellRowTagged(engine::Node* cell, int tag, Args&&... args) {
    bool made = false;
    return cellRowMade<C>(cell, tag, made, std::forward<Args>(args)...);
}

template <class C, class... Args> C* cellRow(engine::Node* cell, Args&&... args) {
    return cellRowTagged<C>(cell, kCellRowTag, std::forward<Args>(args)...);
}
