// The cells of a table kept by the row each shows. The table reuses its cells, so a cell shown for a
// row stands under that row and under no other: a look-up by row never finds a cell that now shows
// another record (a row out of view has none).
#pragma once

#include "engine/Dictionary.h"

#include <cstdint>
#include <vector>

namespace rowcells {

inline void keepUnderRow(engine::Dictionary* cells, engine::Object* cell, int row) {
    if (!cells || !cell) return;
    std::vector<intptr_t> left;
    for (engine::DictElement* e : *cells)
        if (e->getObject() == cell && e->getIntKey() != row) left.push_back(e->getIntKey());
    for (intptr_t key : left)
        cells->removeObjectForKey(key);
    cells->setObject(cell, row);
}

} // namespace rowcells
