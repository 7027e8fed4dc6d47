// TargetSysListDelegate: what the target-system panel's three list delegates share: the cells made, by
// row, the table owning them. Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

template <class Cell>
class TargetSysListDelegate : public BaseView, public TargetSysBaseClass, public ZZ_TableViewDelegate {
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
