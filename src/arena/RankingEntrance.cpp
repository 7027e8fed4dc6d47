/*
 * Offers the leaderboards as a horizontal list whose cells each pick their own places out of one
 * shared vector of board types.
 */
#include "arena/RankingEntrance.h"

#include "arena/ArenaList.h"
#include "arena/ArenaViewIds.h"
#include "arena/RankingEntranceCell.h"
#include "arena/RankingPanel.h"
#include "engine/Create.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/ZZ_TableView.h"

RankingEntrance* RankingEntrance::create() {
    return engine::create<RankingEntrance>(&RankingEntrance::initView);
}

std::vector<int> RankingEntrance::boardList() {
    // The four boards become {1, 3, 4, 5, 0, 0, 0, 0}; cell 0 takes places 0 and 4, so it shows
    // board 1 above an empty place.
    std::vector<int> boards = {1, 3, 4, 5};
    if (boards.size() <= 8)
        boards.resize(8, 0);
    else if (boards.size() % 2 != 0)
        boards.push_back(0);
    return boards;
}

bool RankingEntrance::initView() {
    if (!BaseView::init()) return false;
    if (!build({"RankingEntrance", "RankingEntrance.ccbi", {node(m_pArea, "1")}})) return false;
    // Filled before the list is made, because showing a cell reads m_boards.
    m_boards = boardList();
    updateCell();
    return true;
}

void RankingEntrance::updateCell() {
    if (m_pList) {
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    m_pList = makeArenaList(this, this, this,
                            {.area = m_pArea, .rows = kCells, .visible = kCells, .horizontal = true});
}

void RankingEntrance::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (RankingEntranceCell* row = cellRow<RankingEntranceCell>(cell, index)) row->setInfo(index, m_boards);
}

void RankingEntrance::callBackFun() {
    // The call closes this view, which may drop the last other reference; the hold keeps the
    // object alive until the function returns.
    engine::RefPtr<RankingEntrance> hold(this);
    RankingPanel::callBackFun();
}
