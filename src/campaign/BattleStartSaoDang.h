// BattleStartSaoDang: the sweep of a won campaign battle ("BattleStartSaoDang.ccbi", on the pop-up
// layer): a slider picks the rounds (start view: tag 3 of the root), start sends 91005 {"WarId",
// "SweepTimes"}; each finished round comes as push "111" {"result", "restPoint"} and the 91005 reply
// ("RestPoint", "Power") ends the sweep, after which the rounds show in a list (one RewardListItem each)
// with the leave button. Stop (91006) is offered for normal battles started here.
//
// Display: while a round is fought the fighting animation ("saodangFightAni_1..12.png", 0.06 s a frame,
// tag 100) and the round number (tag 200) show; each reported round first goes into the result list (an
// XListView of one page a round) and then slides through the result area as the moving row (0.2 s wait,
// 0.3 s in, 0.7 s shown) before the next round's animation. When the last round has been shown, or the
// sweep has finished, the list takes the result area and paging it shows each page's round number.
//
// Rules:
// - Rounds = action points / cost; a cost of 0 gives the panel's own cap (kRoundCap) instead of a
//   division. Rounds 0: start only shows "saodangcishuweilingtip".
// - A round's gains go to the player once; its equipment ids are recorded once per id (a second round
//   bringing the same id updates that record in place).
// - A refused 91005, or one that could not leave, ends the display and goes back to the choice (start
//   view, start button on, no leave button, a touch outside closes); "111" with flag 2 changes nothing;
//   "117" before a sweep changes nothing, after one it shows the list and the leave button.
// - The server going quiet ends a started sweep as "117" does, so the leave button always comes: at the
//   start's time-out, and when no round follows the last one within a round's time-out (the request
//   time-out, game time). Later rounds are still shown and listed.
// - Closing drops pending replies and the push subscriptions. A sweep begun by a team instance's
//   partner selection sends its partners with every start (a start again after a refusal too) and
//   leaves back to the instance tabs (view 100002, on the difficulty prepared last).
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <set>
#include <vector>

namespace engine {
class LabelTTF;
}
class RewardListItem;
class WarModel;
class XButton;
class XListView;
class xMaskSprite;
class xSlider;

class BattleStartSaoDang : public BaseView {
public:
    static constexpr int kTag = 79798;
    static constexpr int kStartType = 91005;
    static constexpr int kStopType = 91006;
    static constexpr int kRoundCap = 10;

    static BattleStartSaoDang* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    void setData(WarModel* war);
    // The start view for the battle set: names, the rounds slider, the cost and the start button.
    void initBeginSaoDang();
    void beginSaoDang(int rounds, engine::Dictionary* params, int ignored);
    void startSaoDang();
    void stopSaodang();
    void leaveSaoDang();
    void finishDrag(engine::Object* node, void* flag);
    void upDateValue(engine::Object* node, void* flag);
    void resultBack(engine::Object* push);
    // The gains of a round's first result (basic rewards, then boxes), its equipment recorded once, and
    // the reward count.
    void upDateRes(engine::Dictionary* first);
    void dropOut(engine::Object* push);
    void onSaoDangBack(engine::Object* reply);
    void onSaoDangRefused(engine::Object* reply);
    // The start's time-out: the sweep ends as the server's "117" ends it.
    void onSaoDangUnanswered(engine::Object* reply);
    // No round within a round's time-out of the last one: the same end.
    void onRoundsStopped(float dt);
    void onStopSaoDangBack(engine::Object* reply);
    void showResultList();
    void showLeaveBtn();
    void setRound(int n);
    // The display steps.
    void showFighting();
    void showFightingAni();
    void finishMove(engine::Node* sprite);
    void stopFightingAni();
    void delFightingAni(engine::Node* sprite);
    void showResult(engine::Dictionary* result);
    void hideResult();
    void insertToList(engine::Dictionary* result);
    void scollLastItem();
    void upDateRound();
    void close() override;

    // Rounds affordable with these points at this cost.
    static int roundsFor(int points, int cost);

    int getRounds() const { return m_rounds; }
    int getRoundsReceived() const { return m_received; }
    bool isFinished() const { return m_bFinished; }
    XButton* getStartButton() const { return m_pStart; }
    XButton* getStopButton() const { return m_pStop; }
    XButton* getLeaveButton() const { return m_pLeave; }
    xSlider* getSlider() const { return m_pSlider; }
    engine::LabelTTF* getCostValue() const { return m_pCostValue; }
    const std::vector<engine::RefPtr<RewardListItem>>& getRows() const { return m_rows; }
    WarModel* getWar() const { return m_pWar.get(); }
    XListView* getResultList() const { return m_pList; }
    RewardListItem* getMovingRow() const { return m_pMoving.get(); }
    // The round number shown (tag 200), 0 for none.
    int getShownRound() const;

private:
    void showRoundsAndCost(int rounds);
    void sendStart();
    // The server said nothing more: the list and the leave button, unless they show with no fight.
    void endUnanswered();

    engine::RefPtr<WarModel> m_pWar; // held: a team instance's war is made for the panel alone
    xSlider* m_pSlider = nullptr;
    XButton* m_pStart = nullptr;
    XButton* m_pStop = nullptr;
    XButton* m_pLeave = nullptr;
    int m_rounds = 0;
    int m_openedByPartner = 0;
    engine::RefPtr<engine::Object> m_pPartners; // a team instance's "FriendUserIdList"
    bool m_bSweeping = false;
    int m_received = 0;
    bool m_bFinished = true;
    bool m_bSending = false; // inside the start's request call
    std::vector<engine::RefPtr<RewardListItem>> m_rows;
    XListView* m_pList = nullptr;
    engine::RefPtr<RewardListItem> m_pMoving;
    xMaskSprite* m_pMask = nullptr;
    engine::Node* m_pLayout = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pAniPlace = nullptr;
    int m_rewardCount = 0;
    int m_shownRound = 0;
    std::set<int> m_recordedEquipment;
    engine::Node* m_pStartView = nullptr;
    engine::Node* m_pFightView = nullptr;
    engine::Node* m_pRoundPlace = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Node* m_pSliderPlace = nullptr;
    engine::LabelTTF* m_pCostValue = nullptr;
    engine::LabelTTF* m_pRoundsTitle = nullptr;
    engine::LabelTTF* m_pCostTitle = nullptr;
    engine::LabelTTF* m_pRoundsValue = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pFightName = nullptr;
    engine::LabelTTF* m_pNotice = nullptr;
};
