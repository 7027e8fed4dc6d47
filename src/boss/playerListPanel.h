// playerListPanel: the fold-out list of players on the legion-war fortress map ("playerListPanel.ccbi"):
// closed, only its title and the toggle arrow (turned 180 degrees); open, the players of the war city a
// page at a time from the battle server (96013), each row (playerListCell) with the name, level,
// exploits and a challenge button.
//
// Rules:
// - Every opening forgets the rows and asks page 1, reading the city and the own fortress from the map
//   (its owner). Showing the last stored row while pages remain asks the next one once, with scrolling
//   off until the rebuilt table, which keeps the rows that were on screen where they were.
// - A page refused, unanswered or not sent is not counted: scrolling comes back and the next showing of
//   the last row asks it again; a page answered twice (late, after being asked again) adds its rows once.
// - A row's challenge: refused while the player stands in a fortress (the "PleaseRetreat" toast naming
//   it); otherwise a press that starts and ends on the button stops the map's timers and asks 94001
//   with the row's "UserId" and "SideId" (no spinner), the row's record riding with it and the reply
//   going to the map, so that a row the list lets go (its toggle, a next page, the map closing it) loses
//   nothing; accepted, late or not, the legion-war player battle (scene type 14) with "CityId" in its
//   set-up; refused, unanswered or not sent, the row takes presses again and the map's timers go on. One
//   challenge at a time per row.
// Main thread only.
#pragma once

#include "boss/playerListCell.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
} // namespace engine
class LegionFightingFortress;
class XCustomButton;
class ZZ_TableView;

class playerListPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kPageRequest = 96013;
    static constexpr int kRootTag = 1000;
    static constexpr int kTableTag = 1001;
    static constexpr int kRowsShown = 4;

    static playerListPanel* create(engine::Object* owner);
    bool initView(engine::Object* owner);

    bool isShow() const { return m_bShown; }
    void closeList();
    void setEnabled(bool enabled);
    void callFuncPlayerList();
    void callFuncSerer();
    void getServer(engine::Object* reply);
    void updateCell();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    engine::Dictionary* getRows() const { return m_pRows.get(); }
    int getCurrentPage() const { return m_nCurPage; }
    int getLastPage() const { return m_nMaxPage; }
    int getCityId() const { return m_nCityId; }
    XCustomButton* getToggle() const { return m_pToggle; }
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    void onPageRefused(engine::Object* reply);

    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pTableFrame = nullptr;
    engine::LabelTTF* m_pHeaders[3] = {};
    engine::LabelTTF* m_pTitle = nullptr;
    int m_nCityId = 0;
    engine::RefPtr<engine::Dictionary> m_pRows;
    int m_nNextRow = 1;
    int m_nMaxPage = 0;
    int m_nCurPage = 0;
    int m_nPagesHad = 0; // the last page whose rows were added
    engine::Point m_savedOffset;
    float m_savedHeight = 0;
    engine::WeakPtr<engine::Object> m_pOwner;
    int m_nOwnSide = 0;
    XCustomButton* m_pToggle = nullptr;
    engine::Node* m_pListNode = nullptr;
    engine::Node* m_pToggleHolder = nullptr;
    bool m_bShown = false;
};
