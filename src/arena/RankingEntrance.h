// RankingEntrance: the leaderboard entrance (view 79, "RankingEntrance.ccbi"), opened from the in-city
// game menu and the main interface: the boards offered (1, 3, 4, 5: level, rank fight, combat power,
// legion) as picture buttons in four cells of two places each (RankingEntranceCell), the empty places
// filled with 0. Its return (callBackFun) leads to the game menu; a board opened here returns to a
// fresh entrance. Nothing is fetched from the server. Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;

class RankingEntrance : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCells = 4;

    // Null when init fails.
    static RankingEntrance* create();
    // The boards offered, filled up with 0: to eight places, or to an even count past eight.
    static std::vector<int> boardList();
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void callBackFun();

    ZZ_TableView* getList() const { return m_pList; }

private:
    bool initView();

    engine::Node* m_pArea = nullptr;
    ZZ_TableView* m_pList = nullptr;
    std::vector<int> m_boards;
};
