// PlayPorceView: the arena page of the rank-fight window (view 401, "playPorcePanel.ccbi" by tag): the
// player's rank, challenges left and winning streak from the rank-fight model, a horizontal list of the
// opponents (PlayPorceCell, four in view) or, in look mode, of the best players, the two latest fight
// logs, and the challenge through the battle server (10008, then 94001 {"OpUserId"}, battle type 8).
//
// The window (createRankWindow) holds this page, the rank rewards and the quartermaster's store (kind 5)
// as tabs "ywcTitle", "pmjlTitle" and "Quartermaster"; however it is opened, it opens by id through its
// one catalog row, the page (args.first), the store's full-screen flag (args.second) and whether the
// rewards page is refreshed too (args.third) its arguments.
//
// Rules:
// - The model must hold a 24001 reply first; a page reads it when its list is built (refresh, once per
//   page) and never reloads it itself. The last page alive releases the model as it goes, so the next
//   24001 fills an empty one.
// - The selected row starts at the first opponent that may be fought; the selected opponent's user id
//   is taken when its row is shown or touched. A row that cannot be fought is refused ("cantFightThis").
//   Fewer than four opponents centre the list; more than four scroll.
// - A challenge: none left "noRestTimesTip"; no opponent nothing; else the battle login, then 94001.
//   "Challenge pending" clears on any 10008 or 94001 reply or time-out; a battle starts only from an
//   accepted 94001. The 94001 names the opponent selected when the challenge was asked, whichever row
//   is chosen by the login's answer.
// - The speed-up (hidden and off unless shown by the caller): a confirmation, the gold shortage prompt
//   when short, else 91030 {"CdType": 1}; only an accepted reply takes "SpeendCostValue" gold, clears the
//   arms cool-down, hides the button and goes on with a pending challenge.
// - Logs: row 1 the log under key 1, row 2 under key 2; an attack shows "challengelog", the opponent and
//   the outcome (a kept rank "logRecordWinL", a new one "logRecordWin" with the rank, a loss
//   "logRecordFail"); a defence the opponent and "alogRecordFailH" / "alogRecordWin" with the former
//   rank / "alogRecordFail". Names are shown plainly.
// - The magnifier (in the city only) closes the window for today's board (552), whose return asks 24001
//   again and reopens the window from the fresh record.
// Main thread only.
#pragma once

#include "arena/ArenaViewIds.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
} // namespace engine
class OpponentModel;
class PlayPorceCell;
class RankingPanel;
class XCustomButton;
class ZZ_TableView;
class xTab;

class PlayPorceView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = ViewIds::kPlayPorce;
    static constexpr int kArenaPage = 0;
    static constexpr int kRewardsPage = 1;
    // args.second of view 401: the store page inside the window's frame rather than full screen.
    static constexpr int kStoreInFrame = 1;
    // args.third of view 401: the rewards page is refreshed as well, right after the window shows its
    // page (an opener that has just filled the record for both pages).
    static constexpr int kRefreshRewards = 1;
    static constexpr int kLoginRequest = 10008;
    static constexpr int kChallengeRequest = 94001;
    static constexpr int kSpeedUpRequest = 91030;
    static constexpr int kInfoRequest = 24001;

    PlayPorceView();
    ~PlayPorceView() override;
    static PlayPorceView* create();
    // The rank-fight window of the window's size: this page, the ranking rewards and the quartermaster's
    // store (kind 5, full screen as storeFullScreen says) as tabs "ywcTitle", "pmjlTitle",
    // "Quartermaster", each refreshed when shown; null when a page cannot be made. No tab is shown yet.
    static xTab* createRankWindow(bool storeFullScreen = true);
    // Shows page of the window: the switch runs the callbacks registered at that index, which for the
    // rewards page is the store's (the callbacks go arena, store, rewards), so the rewards page is
    // refreshed after it; on the arena page the guide points at the attack button. With refreshRewards
    // the rewards page is refreshed after the switch whatever the page.
    static void showPage(xTab* window, int page, bool refreshRewards = false);
    bool init() override;
    // Builds the list once (the tab's callback): initTableView.
    void refresh(engine::Object* sender = nullptr);
    void initTableView();
    void setWeiGuang(bool look);
    void btnClickLook();
    void btnClickReturn();
    void PointAttackBtn();
    void onChallenge();
    void onLoginInfo(engine::Object* reply);
    void onChallengeInfo(engine::Object* reply);
    void onChallengeEnded(engine::Object* reply);
    void onSpeedUp();
    void sureSpeedUp();
    void cancelSpeedUp();
    void onSureSpeedUp(engine::Object* reply);
    void callPanel();
    // The page's one-second tick (it does nothing); "CLOSE_PANEL", an accepted speed-up and the page's
    // end take it off the shared timer.
    void coorTime(engine::Object* sender);
    void OnClosePanel(engine::Object* sender);
    void initLogRecord();
    void getLogStrByIndex(int n);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // The tab window's leave: the page keeps its replies (they go with the page).
    void close() override {}

    // The window anew on its arena page, today's board closed (the board's return, once it has asked
    // 24001 again).
    static void initRankFightView();
    // The return of the window the battle window opened: the window closes and the battle window opens
    // again (the main interface's battle button).
    static void returnfightPanel();
    // The return of today's board (552): 24001 asked again through the board, whose reply reopens the
    // window (OnData).
    static void retuenProceView(RankingPanel* board);
    // A 24001 handler that does nothing: every road of the window reads its reply through OnData.
    void onGetRankFightInfo(engine::Object*) {}
    // An accepted 24001 from outside the window (today's board's return): the record is refilled and the
    // window opens anew.
    static void OnData(engine::Object* reply);

    int getOpponentId() const { return m_opponentId; }
    void setOpponentId(int id) { m_opponentId = id; }
    engine::Dictionary* getPlayPorceCells() const { return m_pCells.get(); }
    void setPlayPorceCells(engine::Dictionary* cells);
    bool isChallengePending() const { return m_challengePending != 0; }
    bool isLookMode() const { return m_lookMode; }
    int getSelectedRow() const { return m_selected; }
    ZZ_TableView* getTable() const { return m_pTable.get(); }
    engine::Node* getHolder() const { return m_pHolder; }
    XCustomButton* getSpeedUpButton() const { return m_pSpeedUp; }
    XCustomButton* getMagnifier() const { return m_pMagnifier; }
    XCustomButton* getLookButton() const { return m_pLookBtn; }
    XCustomButton* getReturnButton() const { return m_pReturnBtn; }
    engine::LabelBMFont* getRankLabel() const { return m_pRank; }
    engine::LabelBMFont* getRestLabel() const { return m_pRest; }
    engine::LabelBMFont* getStreakLabel() const { return m_pStreak; }
    engine::LabelTTF* getLogLabel(int row, int column) const { return m_pLogs[row * 3 + column]; }
    PlayPorceCell* cellAtRow(int row) const;

private:
    int listCount() const;
    OpponentModel* recordAt(int row) const;
    // The battle login for a challenge against opponent (a user id), unless a request is under way.
    void login(int opponent);
    // coorTime off the shared timer.
    void stopTick();

    engine::LabelBMFont* m_pRank = nullptr;
    engine::LabelBMFont* m_pRest = nullptr;
    engine::LabelBMFont* m_pStreak = nullptr;
    engine::Node* m_pRankPlace = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pSpeedUpPlace = nullptr;
    engine::Node* m_pLookPlace = nullptr;
    engine::Node* m_pHolder = nullptr;
    engine::Node* m_pLookNodes[3] = {};
    engine::Node* m_pRestCaption = nullptr;
    engine::LabelTTF* m_pLogs[6] = {};
    XCustomButton* m_pSpeedUp = nullptr;
    XCustomButton* m_pMagnifier = nullptr;
    XCustomButton* m_pLookBtn = nullptr;
    XCustomButton* m_pReturnBtn = nullptr;
    engine::RefPtr<ZZ_TableView> m_pTable;
    engine::RefPtr<engine::Dictionary> m_pCells;
    int m_opponentId = 0;
    int m_challengePending = 0;
    // The opponent of the challenge asked for: the one a speed-up accepted later goes on against.
    int m_challengeOpponent = 0;
    int m_selected = 0;
    int m_previous = 0;
    bool m_lookMode = false;
    // Built, so counted among the pages alive.
    bool m_bCounted = false;
};
