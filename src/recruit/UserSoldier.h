// UserSoldier: the player's soldier types with a level (view 321, "UserSoldier.ccbi"), from the barracks
// science reply 15055 ("TechTree"/"PosInfo": "Lv", "UpInfo" with "IsSold" and "CurLv" {"Life",
// "Defense", "Attack", "AttackFre"}); only sold types of level 1 or more with values are listed.
//
// - Touching a column's header sorts by it, descending first, then ascending, alternately per column; the
//   sort is stable (n passes of neighbour exchanges, equal keys never exchanged).
// - The highlight follows its row across a sort. Four rows are in view; more scroll.
// - A refused reply shows its message and lists nothing.
// Main thread only.
#pragma once

#include "core/SoldierBase.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;
class XButton;
namespace engine {
class Sprite;
}

class UserSoldier : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kScienceType = 15055;
    // Columns: 0 level, 1 type, 2 life, 3 attack, 4 defence, 5 move speed.
    enum Column { kLevel = 0, kType = 1, kLife = 2, kAttack = 3, kDefense = 4, kSpeed = 5 };

    UserSoldier();

    void refresh(engine::Object* sender = nullptr);
    void GetMsgBarrackScience(engine::Object* reply);
    void onRefused(engine::Object* reply);
    // Sorts by the column as its header does: descending, then ascending, alternately.
    void sortBy(int column);
    // Sorts by the column descending / ascending and rebuilds the list.
    void updateSoldierArr(int column);
    void updateSoldierArrMin(int column);
    void HpClick() { sortBy(kLife); }
    void attackClick() { sortBy(kAttack); }
    void defenseClick() { sortBy(kDefense); }
    void speedClick() { sortBy(kSpeed); }

    // The order of the stable n-pass neighbour-exchange sort (descending exchanges a smaller left key).
    static void sortRows(std::vector<engine::RefPtr<SoldierBase>>& rows, int column, bool descending);
    static bool keyLess(const SoldierBase* a, const SoldierBase* b, int column);
    // Sorts and answers where the selected row went (the selection follows its row).
    static int sortKeeping(std::vector<engine::RefPtr<SoldierBase>>& rows, int column, bool descending,
                           int selected);
    // A header button of the unit lists at its place (the place hidden); without an action it looks as
    // the others and takes no touch.
    static XButton* addHeader(BaseView* panel, engine::Node* root, engine::Node* place,
                              const std::string& text, engine::SEL_CallFunc action);
    // How far right of its header button a sort arrow stands: 1.2 times the width of "测" in the
    // default font at the repair size.
    static float arrowOffset();
    // The header placeholders and the list area.
    VELMO_NODE_PROPERTY(engine::Node, icon, m_pHeaders[0])
    VELMO_NODE_PROPERTY(engine::Node, Name, m_pHeaders[1])
    VELMO_NODE_PROPERTY(engine::Node, HP, m_pHeaders[2])
    VELMO_NODE_PROPERTY(engine::Node, attack, m_pHeaders[3])
    VELMO_NODE_PROPERTY(engine::Node, defense, m_pHeaders[4])
    VELMO_NODE_PROPERTY(engine::Node, speed, m_pHeaders[5])
    VELMO_NODE_PROPERTY(engine::Node, soldiercell, m_pArea)

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    const std::vector<engine::RefPtr<SoldierBase>>& getRows() const { return m_rows; }
    int getSelected() const { return m_selected; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Sprite* getArrow(int column) const;

private:
    void sortColumn(int column, bool descending);
    void initTableView();

    std::vector<engine::RefPtr<SoldierBase>> m_rows;
    bool m_descendingNext[6] = {true, true, true, true, true, true};
    int m_selected = 0;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pHeaders[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* m_pArrows[4] = {nullptr, nullptr, nullptr, nullptr}; // life, attack, defence, speed
    ZZ_TableView* m_pTable = nullptr;
};
