// TargetSysListDelegate: what the target-system panel's three list delegates share: the cells made, by
// row, the table owning them. A delegate is a plain node, never added to the tree: it fills and taps its
// list and draws nothing. Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "engine/Node.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

template <class Cell>
class TargetSysListDelegate : public engine::Node, public TargetSysBaseClass, public ZZ_TableViewDelegate {
public:
    static constexpr int kCellTag = 0;

    void refresh() {
        for (auto& [index, cell] : m_cells)
            cell->refresh();
    }
    Cell* cellAt(int index) const {
        const auto it = m_cells.find(index);
        return it == m_cells.end() ? nullptr : it->second;
    }

protected:
    std::map<int, Cell*> m_cells;
};
