// BattleBossScene: the legion boss room (type 9), the base of the world boss and the fortress garrison
// scenes. Players wait in the room (the boss room screen over CorpsModel), challenge the boss for the room's
// fight time (96003 the first time, at once after that), send their damage at the end (96009
// {"ThisTimeHurt"}), see the per-challenge reward and return to the room, until the room's clock runs
// out or the "202" summary comes. The room clock runs in real time whatever the time scale.
//
// Rules:
// - Pushes "203"/"204" (members in and out) and "201" (another member's hit) keep the room current; a
//   "202" that comes while the player is not in the room is held and shown on the return.
// - 96003 goes with the request time-out, one at a time: a second challenge waits for it, and after
//   its time-out the next challenge asks again. A refused one goes back to the city; a reply of either
//   kind that finds a fight begun (or the room over) changes nothing.
// - 96009 goes with the request time-out; only its success opens the finish panel (which goes back to the
//   room on its own). Refused (the server refuses a damage below 0 or above the boss's HP; its message
//   shows) or unanswered, the scene goes back to the room. A reply after the time-out is dropped: the
//   finish panel never opens over the room or the next fight.
// - The room shows the whole map (its best scale); a challenge shows the battle layer at the best scale
//   when that is above 1 (a map smaller than the window fills it), else at 1.
// - Buttons: 8 challenge, 10 the hurt ranking, 11 chat, 12 back to the city, 13 back to the room; all
//   swallowed while chat or the finish view is open, or once the fight is over outside the room.
// Main thread only.
#pragma once

#include "battle/model/CorpsModel.h"
#include "battle/scenes/BattleBaseSceneEx.h"
#include "core/BossRoomPort.h"
#include "ui/RequestDesk.h"

class ArmyController;

class BattleBossScene : public BattleBaseSceneEx {
public:
    static constexpr int kChallengeRequest = 96003;
    static constexpr int kFightOverRequest = 96009;

    static BattleBossScene* create();
    BattleBossScene();
    ~BattleBossScene() override;
    bool init() override;

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightReprepare() override;
    void fightStart() override;
    void fightEnd() override;
    void fightResult(engine::Dictionary* reply) override;
    bool handelBtn(int tag) override;
    void refreshPreviewLayer() override;
    void refreshBattleLayer() override;
    void refreshBattleUI() override;

    virtual engine::Dictionary* getChallengeParam();
    virtual engine::Dictionary* getFightOverParam();
    virtual void onSendFightOver(float dt);

    void onRequestChallenge(engine::Object* reply);
    void onReceiveFightOver(engine::Object* reply);
    void onFightOverFailed(engine::Object* reply);
    void onPushJoin(engine::Object* push);
    void onPushQuit(engine::Object* push);
    void onPushHurt(engine::Object* push);
    void onPushFightOver(engine::Object* push);
    void onChallengeTimeUp(engine::Object*);
    void onSummaryClosed(engine::Object*);
    void onCBBossSkill(engine::Object* param);

    CorpsModel* getCorpsModel() const { return m_pModel.get(); }
    // The room screen (the boss feature's CorpsRoomLayer); null before the room opens.
    BossRoom* getRoomLayer() const { return m_pRoom; }
    ArmyController* getBossArmy() const;
    float getRemainingTime() const { return m_remainingTime; }
    bool isFightOver() const { return m_fightOver; }
    engine::Dictionary* getPendingSummary() const { return m_pPendingSummary.get(); }
    // Whether a fight-over report (96009) is out: sent, and neither answered nor timed out.
    bool isReportingFightOver() const { return m_pFightOverReport != nullptr; }

protected:
    void challenge();
    // The fight of a challenge, with what the server added to it if it was asked.
    void startChallenge();
    void playBossSkill();
    // The map at the fight's scale (its best when that is above 1, else 1), the camera centred.
    void showFightMap();
    virtual void subscribe();
    void listen(const char* event, engine::SEL_CallFuncO handler);
    void ownSideEach(void (*apply)(ArmyController*, float), float value);
    // A room request whose accepted reply pays for what it grants (96011, 96012): on the battle
    // connection beside the challenge, holding the screen until its reply, refusal or time-out, so that
    // no way out drops the payment; handler gets the reply of either kind.
    void requestPaid(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler);

    engine::RefPtr<CorpsModel> m_pModel;
    float m_remainingTime = 0;
    bool m_fightOver = false;
    bool m_challengeNotRequested = true;
    bool m_hurtListShown = false;
    engine::RefPtr<engine::Dictionary> m_pPendingSummary;
    BossRoom* m_pRoom = nullptr;
    engine::WeakPtr<ArmyController> m_pBoss;
    bool m_resultShown = false;
    bool m_challenging = false; // from a challenge's start to the return to the room

private:
    // Whether reply answers the fight-over report still out; if so, the report is no longer out.
    bool endsFightOverReport(engine::Object* reply);

    engine::RefPtr<RequestDesk> m_pDesk; // the challenge's 96003 and the fight-over report's 96009
    engine::RefPtr<engine::Object> m_pFightOverReport; // the mark of the 96009 out; null when none
    void onRoomStep(float dt);
    void onPreviewTick(float dt);
    std::vector<std::string> m_events;
};
