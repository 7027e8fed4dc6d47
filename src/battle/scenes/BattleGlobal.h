// BattleGlobal: the battle entry singleton, owner of the battle service controller (the campaign's
// chapters), the elite open chapter and the chapters' claimed pass rewards. Released by the login
// controller before a new login, kept across battles.
//
// The campaign battle's entry (loginBattlePVEScene): the battle login, then 90001 {"WarId"} on the
// battle socket, then the cloud scene into the campaign battle. The action points the start panel took
// are given back, and its failure handler called, when the login or 90001 is refused or does not answer
// within the request time-out (each has its own); a late answer after that starts nothing, since no
// battle is fought on points given back. A late login is ignored (no set-up went, the server took
// nothing); a 90001 accepted late takes the points it gave back off again, once, never below 0.
// Only "flag" 1 is success: a refused 95001 clears the operation flag and closes the spinner, a refused
// 24001 shows the server's message; neither changes the scene (but the one a result's continue sends
// leaves for the city, since that battle screen has no other way on).
// Reached as Singleton<BattleGlobal>::instance(). Main thread only.
#pragma once

#include "battle/scenes/BattleServiceController.h"
#include "core/BattleServiceSceneType.h"
#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "ui/RequestDesk.h"

#include <string>
#include <vector>

class BattleGlobal : public Singleton<BattleGlobal>, public engine::Object {
public:
    static constexpr int kPveRequest = 90001;
    static constexpr int kPassClaimed = 1;
    static constexpr int kPassClaimable = 2;
    static constexpr int kPassTooFewStars = 3;
    static constexpr int kPassStars = 14;

    BattleGlobal();
    ~BattleGlobal() override;
    // The campaign progress; after removeBattleInfoInCity a fresh one is made on the next use, as a new
    // login would find it.
    virtual BattleServiceController* getBattleServiceController();
    virtual void setBattleServiceController(BattleServiceController* controller);
    void removeBattleInfoInCity();

    int getEliteOpenId() const { return m_eliteOpenId; }
    void setEliteOpenId(int id) { m_eliteOpenId = id; }
    engine::Dictionary* getStoryPassDic() const { return m_pStoryPass.get(); }
    void setStoryPassDic(engine::Dictionary* pass) {
        m_pStoryPass = pass ? pass : engine::Dictionary::create();
    }
    // 1 claimed, 2 claimable (more than 14 stars), 3 not enough stars.
    int canGetStoryPassReward(int chapter);

    // The war the next campaign request names.
    void setPveWarId(int warId) { m_pveWarId = warId; }
    // Starts the campaign battle; refund action points go back on failure, then failed runs on target.
    void loginBattlePVEScene(engine::Object* target, engine::SEL_CallFunc failed = nullptr, int refund = 0);
    bool isPveUnderWay() const { return m_pveUnderWay; }
    // Reopens a chapter of the campaign in the city (view 251).
    void openPveBattle(int chapter);
    // After a battle: the chapter of the current war, the next one after its fifth battle (up to 10).
    void openPveBattle();
    static int chapterAfter(int warId, int chapter);

    // The team-instance battle: 95001 with the caller's parameters on the battle socket, then type 10.
    static constexpr int kPvmRequest = 95001;
    void enterBattlePVMScene(engine::Dictionary* params);
    void onGetPVMinfo(engine::Object* reply);
    void setIsOperationing(bool on) { m_operationing = on; }
    bool getIsOperationing() const { return m_operationing; }
    // The team instances' view cache: filled once until emptied.
    void setMushoudenViewInfo(engine::Dictionary* info);
    void removeMushoudenViewInfo();
    engine::Dictionary* getMushoudenViewInfo() const { return m_pMushouden.get(); }
    // Sets the "Count" of the ward id in the cache's "body"/"TeamWards"; null without a "body".
    engine::Dictionary* getUpadateMushoudenViewInfo(int wardId, int count);

    // The screens a battle's result continues to.
    static constexpr int kRankFightRequest = 24001;
    void openMengJianZhuan();
    void openSiegeAttack();
    void openField();
    // The same after a battle's result, whose only way on is the drill ground: when its 24001 is
    // refused, times out or does not go, view 401's close record goes and the battle leaves for the city.
    void openFieldOrLeave();
    void onGetRankFightInfo(engine::Object* reply);
    void onFieldNotOpened(engine::Object* reply);
    // Closing viewId (a screen a battle's result goes on to) leaves the battle for the city: gotoCity
    // becomes its close record.
    void leaveForCityOnClose(int viewId);
    // Forgets the close records of the world map (242) and the chapter (251), restores the stored music
    // volume and asks for the city ("CHANGE_SCENE_EX").
    void gotoCity(engine::Object* sender);
    // The music volume stored under "musicVolume", when there is one, back on the background music.
    static void restoreMusic();

    // A battle entered from its set-up reply: the spinner closes; a flag-1 reply goes through the cloud
    // scene into type (true), any other shows the server's message, logged with what, and changes no
    // scene (false).
    static bool enterBattleOnReply(BattleServiceSceneType type, engine::Object* reply, const char* what);

    // "config/battle/soldierPositionCfg.plist", read once.
    engine::Dictionary* getSoldierPosConfig();

    // Loads the result panel's pictures into the texture cache, one after another (each completion asks
    // for the next); a call while that chain runs changes nothing.
    void loadBattleEndRes();
    void addImageAsync(engine::Object* loaded);
    const std::vector<std::string>& getEndPictures() const { return m_endPictures; }
    bool isLoadingEndRes() const { return m_endLoading; }

    void enterBattlePVEScene(engine::Object* reply);
    void onPveLoginRefused(engine::Object* reply);
    void onGetPVEinfo(engine::Object* reply);
    void onPveTimeout(float dt);

private:
    void failPve(const char* why);
    // The points of a campaign set-up the server accepted after its time-out gave them back.
    static void takeBackRefund(int refund);

    engine::RefPtr<BattleServiceController> m_pService;
    int m_eliteOpenId = 0;
    engine::RefPtr<engine::Dictionary> m_pStoryPass;
    int m_pveWarId = 0;
    bool m_pveUnderWay = false;
    int m_pveRefund = 0;
    // The set-up (90001) under way: the data it carries, its refund; null when none.
    engine::RefPtr<engine::Object> m_pPveSetUp;
    engine::CallFunc m_pveFailed;
    bool m_operationing = false;
    engine::RefPtr<engine::Dictionary> m_pMushouden;
    engine::RefPtr<engine::Dictionary> m_pSoldierPos;
    engine::RefPtr<RequestDesk> m_pDesk; // the rank field's 24001 and the campaign's battle login
    std::vector<std::string> m_endPictures;
    std::size_t m_nextEndPicture = 0;
    bool m_endLoading = false;
};
