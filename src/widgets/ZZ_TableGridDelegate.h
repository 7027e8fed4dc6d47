// What the list grid reports to the list that owns it.
#pragma once

namespace engine {
class ScrollView;
class TableView;
class TableViewCell;
} // namespace engine

class ZZ_TableGridDelegate {
public:
    // A touch began on this cell.
    virtual void tableCellTouchedBegan(engine::TableView* table, engine::TableViewCell* cell) = 0;
    virtual void scrollViewDidScroll(engine::ScrollView* view) = 0;

protected:
    ~ZZ_TableGridDelegate() = default;
};
