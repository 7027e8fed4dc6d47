// What a panel implements to fill and receive the cells of its list. Every call has an empty default, so
// a panel overrides only what it needs; the forms without the list come first, then those with it.
// isNew says whether the cell arrives empty (build the content) or reused (refill what was built).
#pragma once

namespace engine {
class TableViewCell;
}
class ZZ_TableView;

class ZZ_TableViewDelegate {
public:
    virtual void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {}
    virtual void TableListCellWithSelected(engine::TableViewCell* cell, int index) {}
    virtual void tableListCellWithShowed(ZZ_TableView* list, engine::TableViewCell* cell, int index,
                                         bool isNew) {}
    virtual void TableListCellWithSelected(ZZ_TableView* list, engine::TableViewCell* cell, int index) {}

protected:
    ~ZZ_TableViewDelegate() = default;
};
