// RankingPanel: one leaderboard (views 80 to 85 from the leaderboard entrance, 552 from the rank-fight
// window; "PanelContentBg.ccbi"): the rows of one board type in a list, four to the area
// (RankingCell), fetched page by page with 13020 {"PageNum", "RankType"} into its store
// (RankingDataList), and the player's own place ("MyRank", or "LegionRank" on board 5) under the list.
//
// Rules:
// - onData asks for page 1 when the store holds no row. Showing the last row held arms the next page
//   for 500 ms; the shared refresh timer (CustomTimer, every frame) sends it once the moment has passed,
//   one request at a time. At most 999 rows are shown, so no page after the 999th row is asked for.
// - A refused page changes nothing and is asked again the next time the last row shows (the first page
//   at the next opening); the own place is written from the first page that arrives ("--" for 0).
// - The panel ends its own registration with the refresh timer as it goes.
// - returnToMenu(viewId) closes viewId and opens the in-city game menu (240): the return of the
//   leaderboard entrance and of the contact form.
// Main thread only.
#pragma once

#include "arena/model/RankingDataList.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class ZZ_TableView;

class RankingPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kPageType = 13020;
    static constexpr int kMaxRows = 999;
    static constexpr double kDelayMs = 500;

    static RankingPanel* create(int source, int rankType);
    ~RankingPanel() override;
    void onData();
    void callServer();
    void BindData(engine::Object* reply);
    void updateData(engine::Object* timer);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // The board's view id when opened from the leaderboard entrance (0 for a type without one).
    static int viewIdOf(int rankType);
    static void returnToMenu(int viewId);
    // The return of the leaderboard entrance (79): the game menu in its place.
    static void callBackFun();
    // The return of a board opened by its id elsewhere (a board the entrance opened returns through
    // RankingEntranceCell::callBackFun): closes the board and reopens the entrance.
    void backToEntrance();
    // The return of the rank-fight board (552), PlayPorceView::retuenProceView: asks 24001 again;
    // accepted, the record is refilled, the board closes and the rank-fight window opens anew (a
    // refusal keeps the board).
    void backToRankFight();
    void onRankFightInfo(engine::Object* reply);

    int getRankType() const { return m_rankType; }
    int getSource() const { return m_source; }
    RankingDataList* getStore() const { return m_pStore.get(); }
    ZZ_TableView* getList() const { return m_pList; }
    engine::LabelTTF* getOwnPlace() const { return m_pOwnPlace; }

private:
    bool initView(int source, int rankType);
    // The list over the list area, four rows to the view, filled top-down.
    void updateTable();
    void pageRefused(engine::Object* reply);

    ZZ_TableView* m_pList = nullptr;
    engine::Point m_offset;
    float m_containerHeight = 0;
    bool m_firstLoad = true;
    engine::LabelTTF* m_pOwnPlace = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::RefPtr<RankingDataList> m_pStore;
    int m_source = 0;
    int m_rankType = 0;
};
