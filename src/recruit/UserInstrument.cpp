/*
 * Shows a table of soldiers that can be sorted by its column headers. The constructor binds the
 * layout, makes the header buttons and copies the rows into m_rows, which sortBy then reorders in
 * place. List index and position in m_rows are the same thing, so each sort also updates
 * m_selected and rebuilds the list, while a tap on a row only redraws it.
 */
#include "recruit/UserInstrument.h"

#include "barracks/BarracksController.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "recruit/UserInstrumentCell.h"
#include "recruit/UserSoldier.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kRowsInView = 4;
// First column with a sort arrow; arrow i belongs to column i + 2, so column 4 uses arrow 2.
constexpr int kLifeColumn = 2;
} // namespace

UserInstrument::UserInstrument(Array* rows) {
    BaseView::init();
    std::vector<PanelRow> bindings = {node(m_pArea, "7")};
    for (int i = 0; i < kColumns; ++i)
        bindings.push_back(node(m_pHeaders[i], std::to_string(i + 1)));
    for (int i = 0; i < 3; ++i)
        bindings.push_back(node(m_pArrows[i], std::to_string(8 + i)));
    Node* root = build({"UserInstrument", "UserInstrument.ccbi", std::move(bindings)});
    for (Sprite* arrow : m_pArrows)
        if (arrow) arrow->setVisible(false);
    const struct {
        const char* key;
        SEL_CallFunc action;
    } headers[kColumns] = {
        {"legionIconHead", callfunc_selector(UserInstrument::iconClick)},
        {"Name", callfunc_selector(UserInstrument::nameClick)},
        {"life", callfunc_selector(UserInstrument::HpClick)},
        {"attack", callfunc_selector(UserInstrument::attackClick)},
        {"defense", callfunc_selector(UserInstrument::defenseClick)},
    };
    for (int i = 0; i < kColumns; ++i) {
        XButton* button =
            UserSoldier::addHeader(this, root, m_pHeaders[i], text(headers[i].key), headers[i].action);
        // The column test comes before the array access, as the index would be negative for the
        // first two columns.
        if (button && i >= kLifeColumn && m_pArrows[i - kLifeColumn])
            m_pArrows[i - kLifeColumn]->setPosition(button->getPosition() +
                                                    Point(UserSoldier::arrowOffset(), 0));
    }
    Array* source = rows ? rows : Singleton<BarracksController>::instance()->getOpenTainByType(2);
    // Holds the array for the length of the copy; afterwards the panel works from m_rows alone.
    RefPtr<Array> keep(source);
    if (source)
        for (Object* o : *source)
            if (auto* row = dynamic_cast<SoldierBase*>(o)) m_rows.emplace_back(row);
    initTableView();
}

Sprite* UserInstrument::getArrow(int column) const {
    return column >= kLifeColumn && column < kColumns ? m_pArrows[column - kLifeColumn] : nullptr;
}

// Makes the next life sort ascending if the rows are not in ascending order now: lives 300, 500,
// 400 fail at 500 > 400. Equal neighbours pass, and rows already in order leave the direction as
// it was.
void UserInstrument::MaxOrMin(int column) {
    if (column != kLifeColumn) return;
    for (std::size_t i = 1; i < m_rows.size(); ++i)
        if (m_rows[i - 1]->getsoldierLife() > m_rows[i]->getsoldierLife()) {
            m_descendingNext[column] = false;
            return;
        }
}

void UserInstrument::sortBy(int column) {
    if (column < 0 || column >= kColumns) return;
    if (column == kLifeColumn) MaxOrMin(column);
    // Read after MaxOrMin, which may change it, and before the flip that makes a repeated sort of
    // this column run the other way.
    const bool descending = m_descendingNext[column];
    m_descendingNext[column] = !descending;
    // The selection is an index, so it has to be replaced together with the order of the rows.
    m_selected = UserSoldier::sortKeeping(m_rows, column, descending, m_selected);
    if (getArrow(column))
        for (int c = kLifeColumn; c < kColumns; ++c)
            if (Sprite* arrow = getArrow(c)) {
                arrow->setVisible(c == column);
                if (c == column) arrow->setRotation(descending ? 180 : 0);
            }
    initTableView();
}

void UserInstrument::initTableView() {
    TopAlignedList::replace(m_pTable, this, m_pArea, static_cast<int>(m_rows.size()), kRowsInView, this);
}

void UserInstrument::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell) return;
    auto* row = cellRowTagged<UserInstrumentCell>(cell, kCellTag, index);
    // The index is checked against m_rows before the access below; a row outside it is left
    // unfilled.
    if (!row || index < 0 || index >= static_cast<int>(m_rows.size())) return;
    row->UpdateSoldierBase(m_rows[static_cast<std::size_t>(index)].get());
    row->setIsSelected(index == m_selected);
}

void UserInstrument::TableListCellWithSelected(TableViewCell*, int index) {
    // Stored before the reload, because tableListCellWithShowed compares each row with it to set
    // the highlight.
    m_selected = index;
    if (m_pTable) m_pTable->reloadKeepingOffset(); // the selection is only a highlight
}
