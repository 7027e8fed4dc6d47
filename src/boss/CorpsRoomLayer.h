// CorpsRoomLayer: the boss room's screen over a boss battle: the room views (the challenge countdown,
// members) open while the player waits in the room and closed during a challenge, the boss's HP, the
// room clock, the fight finish view after each own fight and the event's end.
//
// Rules:
// - refreshByCropModel restarts the countdown (CorpsChallengeCounter): from the model's FightRestTime
//   on entering the room, from its WaitTime after each fight, from 0 after a revive (startNow). The
//   countdown announces "CHALLENGE_TIME_UP" only while the model's AutoFight is on, and never the very
//   first one; the revive button is offered where the model has revive, at the VIP-discounted fee.
// - showHurtReward shows the finish view (CorpsBossFinish) filled from the model's own last result;
//   without its button it sends "ENTER_BOSS_CHALLENGE_SUMMARY" itself after a second.
// - The hurt ranking (shown by the room's toggle) and the hit log follow the model on entry, on each
//   return and on every hit; both hide during a fight.
// - The event's end (showBossFinishView) opens the damage transcript (view 9999999) with the
//   event-over message over the battle; closing it leaves the battle for the city.
// - Members' names go into markup escaped.
// - The boss bar (BattleUIUpsideBoss) stays on top in both states: names, the boss's HP, the event clock
//   and, in the world-boss room, inspire. In the room the bottom bar holds the hurt-ranking (10) and
//   back-to-city (12) buttons; in a fight the fight bar (tag 2222) holds the function buttons the battle
//   controller offers, the auto button (type 3 while automatic skills are on, else 4, turned over every
//   frame) and one round button per lord skill. Each state's bar replaces the other's.
// - The chat entrance (tag 11) shows in the room; its dot blinks while "CHAR_ENTRANCE_ICON" says 1.
// - Touches: the overlay takes a touch on the hit log, and every touch while the chat window is open;
//   the rest go to the battle below.
// Main thread only.
#pragma once

#include "battle/model/CorpsModel.h"
#include "core/BossRoomPort.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <string>

class BattleUIBottomFight;
class BattleUIBottomNormal;
class BattleUIUpsideBoss;
class CorpsBossFinish;
class CorpsChallengeCounter;
class CorpsHurtList;
class CorpsHurtListDetail;
class InkButton;
class XCustomButton;
namespace engine {
class Sprite;
}

class CorpsRoomLayer : public engine::Layer, public BossRoom {
public:
    static CorpsRoomLayer* create();
    static constexpr int kFightBarTag = 2222;
    static constexpr int kChatEntranceTag = 11;

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    engine::Node* roomNode() override { return this; }
    void initWithCropModel(CorpsModel* model) override;
    void refreshByCropModel(CorpsModel* model, bool firstEntry) override;
    void openRoomViews(int challengeSeconds, bool) override;
    void closeRoomViews() override;
    void closeAll() override;
    bool getIsInRoom() const { return m_inRoom; }
    void setIsInRoom(bool inRoom) { m_inRoom = inRoom; }
    bool isInRoom() const override { return m_inRoom; }
    bool getHasEnterBtn() const { return m_hasEnterBtn; }
    void setHasEnterBtn(bool on) { m_hasEnterBtn = on; }
    void showHurtList(bool shown) override;
    void updateHurt(CorpsModel* model) override;
    void setBossUiHp(long long hp, CorpsModel* model) override;
    void updateBattleTime(float seconds) override;
    void showHurtReward(CorpsModel* model) override;
    void showBossFinishView(engine::Dictionary* summary, int kind) override;
    void updateInspire(CorpsModel* model) override;
    void startNow(CorpsModel* model) override;
    // The transcript's close: the battle is left for the city.
    void onFuncCloseView(engine::Object* sender);
    // "CHAR_ENTRANCE_ICON": an integer, 1 blinks the chat entrance's dot, 0 stops it.
    void setCharPoint(engine::Object* value);
    void setCharPoint(int on) override;
    bool isDotAnimating() const { return m_dotAnimating; }

    long long getBossUiHp() const { return m_bossHp; }
    bool isRewardShown() const { return m_rewardShown; }
    engine::Dictionary* getFinishSummary() const { return m_pFinish.get(); }
    int getFinishKind() const { return m_finishKind; }
    int getStartNowCount() const { return m_startNow; }
    int getInspireUpdates() const { return m_inspireUpdates; }
    CorpsChallengeCounter* getCounter() const { return m_pCounter; }
    CorpsBossFinish* getFinishView() const { return m_pFinishView; }
    CorpsHurtListDetail* getHitLog() const { return m_pHitLog; }
    BattleUIUpsideBoss* getBossBar() const { return m_pBossBar; }
    BattleUIBottomNormal* getRoomBar() const { return m_pRoomBar; }
    BattleUIBottomFight* getFightBar() const { return m_pFightBar; }
    XCustomButton* getChatEntrance() const { return m_pChatEntrance; }
    engine::Sprite* getChatDot() const { return m_pChatDot; }
    // The members as the room's list shows them (markup, names escaped).
    const std::string& getMemberMarkup() const { return m_memberMarkup; }

private:
    void listMembers(CorpsModel* model);
    void restartCounter(CorpsModel* model, int seconds);
    void hideRoomControls();
    void dropFightBar();
    void dropRoomBar();

    CorpsHurtList* m_pHurtList = nullptr;
    CorpsHurtListDetail* m_pHitLog = nullptr;
    CorpsChallengeCounter* m_pCounter = nullptr;
    CorpsBossFinish* m_pFinishView = nullptr;
    BattleUIUpsideBoss* m_pBossBar = nullptr;
    BattleUIBottomNormal* m_pRoomBar = nullptr;
    BattleUIBottomFight* m_pFightBar = nullptr;
    InkButton* m_pAutoButton = nullptr;
    XCustomButton* m_pChatEntrance = nullptr;
    engine::Sprite* m_pChatDot = nullptr;
    bool m_dotAnimating = false;
    bool m_inRoom = false;
    bool m_hasEnterBtn = false;
    bool m_firstStart = true;
    bool m_hurtListShown = false;
    float m_roomTime = 0;
    long long m_bossHp = 0;
    bool m_rewardShown = false;
    engine::RefPtr<engine::Dictionary> m_pFinish;
    int m_finishKind = -1;
    int m_startNow = 0;
    int m_inspireUpdates = 0;
    bool m_transcriptOpen = false;
    std::string m_memberMarkup;
};
