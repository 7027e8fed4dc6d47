// LegionFightingFortress: one city of the legion war ("LegionWarStronghold_3.ccbi"), the only layer of
// scene type 15: five fortresses with their holders (a legion member, the city's NPC defender or
// nobody), HP bars and, on the player's own fortress, a retreat button; around them the war's time left,
// the own HP, the three legions with the most exploits, the own legion's exploits, the close button and
// the fortress player list (playerListPanel).
//
// Rules:
// - Entering: a fresh entry ("AfterWin" 0) logs in to the battle server first (its time-out takes the
//   spinner down; a login that succeeds later still enters); a return from a fortress battle (1 won, -1
//   lost) asks 96001 at once. Every request of the war names the battle server's room
//   "WorldBoss" as the negated city id, except 94001, which carries the city id itself. Each request's
//   reply is dropped when the map goes.
// - An accepted 96001 fills the map and subscribes the pushes "211" (a fortress's holder changed),
//   "212" (the player was killed) and "213" (the war is over). Holders' names and legion names go into
//   markup escaped. A time left of 1 or more runs the clock once a second and the ranking poll (96014)
//   every 5 s; the clock passing 0 stops both, switches the map's touches off, enables the retreat
//   buttons and closes and disables the player list.
// - Dead ("CdTime" above 0 in the enter reply, or push "212" while alive): the revive tip
//   (LegionFightingTip, tag 1002) over the map, the own HP at 0, the player list and the retreat buttons
//   off until removeCountdown. A second "212" while dead is ignored.
// - The war's end: push "213" stops the clock, lays a transparent layer over the window (the map takes no
//   more touches and its close button does nothing) and opens the rewards (LegRewardPanel, 511). A map
//   back from a battle whose enter reply says "BattleEnd" 1 opens the rewards once, after both that reply
//   and "LEGION_BATTLE_SCENE_CHANGE_COMPLETE", in either order.
// - Taps (tag 100 the info toggle flips the info and ranking panels; 1-5 a fortress): a fortress of the
//   own legion gives the "PleaseRetreatNow" toast; while stationed any other gives "PleaseRetreat";
//   else an empty fortress is occupied (96015), an NPC's challenged (96003), a player's challenged
//   (94001); the challenges (and a player list row's) stop the clock and the poll first and restart
//   them when refused, unanswered or not sent, unless another challenge is still out (one turned away
//   meanwhile leaves the clock still). A row's challenge carries the row's record and is answered here,
//   whether the row is still shown or not. An
//   accepted challenge goes to the fortress battle (scene type 13 or 14). The retreat button asks 96016
//   while stationed; its reply empties the fortress.
// - A touch that begins while dead or after the war's end is not claimed; with the player list open
//   only the info toggle claims a touch.
// The map is a layer of its own scene, not a panel: its requests go through a desk of its own, and it
// holds the scene's top layer (an EffectLayer, touches off, recorded in Global) for the spinner and tips.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "ui/RequestDesk.h"

#include <string>

#include <vector>

namespace engine {
class LabelTTF;
class LayerColor;
class Sprite;
} // namespace engine
class EffectLayer;
class HTMLLabelTTF;
class KWProgressBar;
class LegionFightingTip;
class XButtonExt;
class playerListPanel;

class LegionFightingFortress : public engine::Layer {
public:
    static constexpr int kFortresses = 5;
    static constexpr int kInfoToggleTag = 100;
    static constexpr int kReviveTipTag = 1002;
    static constexpr int kHpBarTag = 1003;
    static constexpr int kRetreatTag = 1001;
    static constexpr int kEnterRequest = 96001;
    static constexpr int kRankingRequest = 96014;
    static constexpr int kOccupyRequest = 96015;
    static constexpr int kNpcChallengeRequest = 96003;
    static constexpr int kPlayerChallengeRequest = 94001;
    static constexpr int kRetreatRequest = 96016;
    static constexpr float kRankingPollSeconds = 5.0f;

    LegionFightingFortress(int cityId, int afterWin);
    ~LegionFightingFortress() override;

    bool init() override;
    void initView();
    // Whether the map's action under way awaits its reply.
    bool isRequestPending() const { return m_pDesk && m_pDesk->isPending(); }

    int getCityId() const { return m_nCityId; }
    int getCityID() const { return m_nCityId; }
    int getAfterWin() const { return m_nAfterWin; }
    int getiSideId() const { return m_nOwnFortress; }
    // Whether the scene change that brought the map has completed.
    bool isSceneChangeComplete() const { return m_bSceneChangeComplete; }

    void stopTimer();
    // The war's clock and the ranking poll (again).
    void startTimers();
    // The map's requests.
    bool request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                 const RequestOptions& options);
    // A player list row's challenge (94001 with the row's "UserId" and "SideId"), the row's record its
    // data: its reply comes to the map, so that it outlives the row.
    void challengeListPlayer(engine::Dictionary* row);
    // Whether the challenge out is the one made for record.
    bool isChallengeOut(const engine::Object* record) const;
    void closePanel();
    void removeCountdown();
    void onButtonExit(engine::Object* touch);

    // Replies.
    void callFuncLogin(engine::Object* reply);
    bool isLoggingIn() const { return m_pDesk && m_pDesk->isLoggingIn(); }
    void getServerData(engine::Object* reply);
    void updateClubExploits(engine::Object* reply);
    void ChallengeNULLFortress(engine::Object* reply);
    void ChallengeFortressByNPC(engine::Object* reply);
    void ChallengeFortressByPlayer(engine::Object* reply);
    // A player list row's challenge: accepted, the legion-war player battle with "CityId" in its set-up.
    void ChallengePlayer(engine::Object* reply);
    void getRetreatData(engine::Object* reply);
    // Pushes.
    void updateFortressInfo(engine::Object* push);
    void getCountdownData(engine::Object* push);
    void openRewardPanel(engine::Object* push);
    void LegionBattleSceneChangeComplete(engine::Object*);

    // Actions.
    void callFuncFighting(int fortress);
    void callFuncRetreat(engine::Object* fortress);
    void updateTime(float dt);
    void callFuncExploits(float dt);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // What the map shows, for its readers.
    int getRestTime() const { return m_nRestTime; }
    int getReviveMarker() const { return m_nReviveMarker; }
    bool isWarEnded() const { return m_bWarEnded; }
    bool isInfoShown() const { return m_bInfoShown; }
    bool isTicking() const { return m_bTicking; }
    engine::Dictionary* getFortressTable() const { return m_pSideInfo.get(); }
    engine::Dictionary* getRewardData() const { return m_pRewardInfo.get(); }
    engine::LayerColor* getEndLayer() const { return m_pEndLayer; }
    // The scene's top layer (Global's), touches off until the spinner or a tip asks for them.
    EffectLayer* getEffectLayer() const { return m_pEffectLayer; }
    playerListPanel* getPlayerList() const { return m_pPlayerList; }
    LegionFightingTip* getReviveTip() const;
    engine::LabelTTF* getTimeLabel() const { return m_pTimeLabel; }
    engine::LabelTTF* getOwnLegionLabel() const { return m_pOwnLegion; }
    engine::LabelTTF* getRankName(int row) const { return row >= 0 && row < 3 ? m_pRankNames[row] : nullptr; }
    engine::LabelTTF* getRankExploits(int row) const {
        return row >= 0 && row < 3 ? m_pRankExploits[row] : nullptr;
    }
    XCustomButton* getCloseButton() const { return m_pClose; }
    // Per fortress 1..5.
    engine::LabelTTF* getStatus(int fortress) const {
        return slot(fortress) ? m_pStatus[fortress - 1] : nullptr;
    }
    engine::LabelTTF* getLegionName(int fortress) const {
        return slot(fortress) ? m_pLegionNames[fortress - 1] : nullptr;
    }
    HTMLLabelTTF* getNameLine(int fortress) const {
        return slot(fortress) ? m_pNameLines[fortress - 1] : nullptr;
    }
    engine::Node* getHpHolder(int fortress) const {
        return slot(fortress) ? m_pHpHolders[fortress - 1] : nullptr;
    }
    KWProgressBar* getHpBar(int fortress) const { return slot(fortress) ? m_pHpBars[fortress - 1] : nullptr; }
    XButtonExt* getRetreatButton(int fortress) const {
        return slot(fortress) ? m_pRetreats[fortress - 1] : nullptr;
    }
    engine::Node* getTouchArea(int fortress) const {
        return slot(fortress) ? m_pAreas[fortress - 1] : nullptr;
    }
    engine::Node* getInfoToggle() const { return m_pInfoToggle; }
    engine::Node* getRankingPanel() const { return m_pRankingPanel; }
    bool isNpc(int fortress) const { return slot(fortress) && m_npc[fortress - 1]; }
    int getHolderId(int fortress) const { return slot(fortress) ? m_userIds[fortress - 1] : 0; }
    int getHolderLegion(int fortress) const { return slot(fortress) ? m_legionIds[fortress - 1] : 0; }

private:
    static bool slot(int fortress) { return fortress >= 1 && fortress <= kFortresses; }
    void enter();
    void initData();
    void countdown(engine::Dictionary* data);
    void showReward(engine::Dictionary* data);
    void AddListener();
    void setNameLine(int fortress, const std::string& name, const std::string& level);
    bool showBadge(int fortress, int logo);
    void fit(int fortress);
    void showHolder(int fortress, engine::Dictionary* holder, bool own);
    void emptyFortress(int fortress);
    void setRetreat(int fortress, bool on);
    void setAllRetreats(bool on);
    // Stops the clock and the poll and sends a challenge (on the battle connection), its data the
    // record it is for; true when it left.
    bool challenge(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                   RequestOptions options);
    void challengeRefused(engine::Object* reply);
    static int fortressOf(engine::Object* reply);
    void on(const char* event, engine::SEL_CallFuncO handler);

    engine::RefPtr<RequestDesk> m_pDesk;
    // The record of the challenge out (a fortress's number, a list row): while it is out, a challenge
    // turned away leaves the clock still.
    engine::RefPtr<engine::Object> m_pChallenge;
    bool m_bPressed = false;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Node* m_pFrameNode = nullptr;
    engine::LabelTTF* m_pRankNames[3] = {};
    engine::LabelTTF* m_pRankExploits[3] = {};
    engine::LabelTTF* m_pOwnLegion = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::Node* m_pListHolder = nullptr;
    engine::Node* m_pCloseHolder = nullptr;
    engine::LabelTTF* m_pTimeLabel = nullptr;
    engine::Node* m_pInfoPanel = nullptr;
    engine::Node* m_pRankingPanel = nullptr;
    engine::Node* m_pInfoToggle = nullptr;
    engine::Node* m_pFrames[kFortresses] = {};
    engine::Sprite* m_pPictures[kFortresses] = {};
    engine::LabelTTF* m_pLegionNames[kFortresses] = {};
    engine::LabelTTF* m_pNameHolders[kFortresses] = {};
    HTMLLabelTTF* m_pNameLines[kFortresses] = {};
    engine::Node* m_pHpHolders[kFortresses] = {};
    engine::Node* m_pRetreatHolders[kFortresses] = {};
    engine::LabelTTF* m_pStatus[kFortresses] = {};
    engine::Node* m_pAreas[kFortresses] = {};
    KWProgressBar* m_pHpBars[kFortresses] = {};
    XButtonExt* m_pRetreats[kFortresses] = {};
    std::vector<engine::Node*> m_touchAreas;
    engine::Node* m_pFrameWidth = nullptr;
    engine::Node* m_pPictureWidth = nullptr;
    engine::Node* m_pOwnHpHolder = nullptr;
    KWProgressBar* m_pOwnHpBar = nullptr;
    XCustomButton* m_pClose = nullptr;
    int m_nRestTime = 0;
    int m_nCityId;
    double m_ownHp = 0;
    double m_ownMaxHp = 0;
    int m_FortressIdx = 0;
    bool m_bInfoShown = true;
    engine::RefPtr<engine::Dictionary> m_pSideInfo;
    engine::RefPtr<engine::Dictionary> m_pMineInfo;
    engine::RefPtr<engine::Dictionary> m_pRewardInfo;
    int m_nOwnFortress = 0;
    int m_nAfterWin;
    bool m_npc[kFortresses] = {};
    int m_userIds[kFortresses] = {};
    int m_legionIds[kFortresses] = {};
    int m_nOwnLegion = 0;
    int m_nReviveMarker = 0;
    bool m_bSceneChangeComplete = false;
    bool m_bWarEnded = false;
    bool m_bListening = false;
    bool m_bTicking = false;
    engine::LayerColor* m_pEndLayer = nullptr;
    EffectLayer* m_pEffectLayer = nullptr;
    playerListPanel* m_pPlayerList = nullptr;
    engine::Touch* m_pLastTouch = nullptr;
};
