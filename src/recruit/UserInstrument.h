// UserInstrument: the unit types of the player's siege-machine barracks (BarracksController's open
// units of kind 2) with life, attack and defence ("UserInstrument.ccbi"); no view id, nothing in the
// game opens it.
//
// - Each header sorts by its column (level, type, life, attack, defence), descending first, then
//   ascending, alternately per column, by the soldier list's stable sort; the highlight follows its row.
// - Life first checks the order: unless the list is already in ascending life order it sorts ascending.
// - The life, attack and defence arrows turn with the sort; the icon and name columns leave them.
// Main thread only.
#pragma once

#include "core/SoldierBase.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;
namespace engine {
class Array;
class Sprite;
} // namespace engine

class UserInstrument : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kColumns = 5;

    // Rows from the barracks; rows given (tests) stand in for them. The caller holds the one reference.
    explicit UserInstrument(engine::Array* rows = nullptr);

    void sortBy(int column);
    void iconClick() { sortBy(0); }
    void nameClick() { sortBy(1); }
    void HpClick() { sortBy(2); }
    void attackClick() { sortBy(3); }
    void defenseClick() { sortBy(4); }
    // Clears the life flag when the list is not in ascending life order.
    void MaxOrMin(int column);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    const std::vector<engine::RefPtr<SoldierBase>>& getRows() const { return m_rows; }
    int getSelected() const { return m_selected; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Sprite* getArrow(int column) const;
    // The header placeholders and the list area.
    VELMO_NODE_PROPERTY(engine::Node, icon, m_pHeaders[0])
    VELMO_NODE_PROPERTY(engine::Node, Name, m_pHeaders[1])
    VELMO_NODE_PROPERTY(engine::Node, HP, m_pHeaders[2])
    VELMO_NODE_PROPERTY(engine::Node, attack, m_pHeaders[3])
    VELMO_NODE_PROPERTY(engine::Node, defense, m_pHeaders[4])
    // The unit list has no speed column: nothing binds it.
    VELMO_NODE_PROPERTY(engine::Node, speed, m_pSpeedHeader)
    VELMO_NODE_PROPERTY(engine::Node, soldiercell, m_pArea)

private:
    void initTableView();

    std::vector<engine::RefPtr<SoldierBase>> m_rows;
    bool m_descendingNext[kColumns] = {true, true, true, true, true};
    int m_selected = 0;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pHeaders[kColumns] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::Node* m_pSpeedHeader = nullptr;
    engine::Sprite* m_pArrows[3] = {nullptr, nullptr, nullptr}; // life, attack, defence
    ZZ_TableView* m_pTable = nullptr;
};
