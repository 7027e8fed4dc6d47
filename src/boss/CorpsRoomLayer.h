// CorpsRoomLayer: the boss room's screen over a boss battle: the room views (members, hurt ranking,
// counters) open while the player waits in the room and closed during a challenge, the boss's HP, the
// room clock, the per-challenge reward panel and the finish view.
//
// Rules:
// - The room's challenge counter runs from openRoomViews' seconds and sends "CHALLENGE_TIME_UP" at 0.
// - The per-challenge reward panel closes on its own after kRewardSeconds and sends
//   "ENTER_BOSS_CHALLENGE_SUMMARY".
// - Members' names go into markup escaped.
// So far the room's state and its timers; its pictures join this same class. Main thread only.
#pragma once

#include "boss/model/CorpsModel.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <string>

class CorpsRoomLayer : public engine::Layer {
public:
    static constexpr float kRewardSeconds = 3.0f;

    static CorpsRoomLayer* create();
    void initWithCropModel(CorpsModel* model);
    void refreshByCropModel(CorpsModel* model, bool);
    void openRoomViews(int challengeSeconds, bool);
    void closeRoomViews();
    void closeAll();
    bool getIsInRoom() const { return m_inRoom; }
    bool isInRoom() const { return m_inRoom; }
    void showHurtList(bool shown) { m_hurtListShown = shown; }
    bool isHurtListShown() const { return m_hurtListShown; }
    void updateHurt(CorpsModel* model);
    void setBossUiHp(int hp, CorpsModel* model);
    void updateBattleTime(float seconds) { m_roomTime = seconds; }
    void showHurtReward(CorpsModel* model);
    void showBossFinishView(engine::Dictionary* summary, int kind);
    void updateInspire(CorpsModel* model);
    void startNow(CorpsModel* model);
    void setCharPoint(int point) { m_chatPoint = point; }

    float getRoomTime() const { return m_roomTime; }
    int getBossUiHp() const { return m_bossHp; }
    bool isRewardShown() const { return m_rewardShown; }
    engine::Dictionary* getFinishSummary() const { return m_pFinish.get(); }
    int getFinishKind() const { return m_finishKind; }
    int getStartNowCount() const { return m_startNow; }
    int getInspireUpdates() const { return m_inspireUpdates; }
    // The members as the room's list shows them (markup, names escaped).
    const std::string& getMemberMarkup() const { return m_memberMarkup; }

private:
    void onChallengeTick(float dt);
    void onRewardClosed(float dt);
    void listMembers(CorpsModel* model);

    bool m_inRoom = false;
    bool m_hurtListShown = false;
    float m_roomTime = 0;
    int m_challengeLeft = 0;
    int m_bossHp = 0;
    bool m_rewardShown = false;
    engine::RefPtr<engine::Dictionary> m_pFinish;
    int m_finishKind = -1;
    int m_startNow = 0;
    int m_inspireUpdates = 0;
    int m_chatPoint = 0;
    std::string m_memberMarkup;
};
