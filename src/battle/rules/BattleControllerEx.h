// BattleControllerEx: the process-wide controller of the battle that runs.
//
// It prepares a battle from the battle server's set-up reply (its "body"), owns the 180-second clock and
// the time scale, steps the verification, both players, every army and tower once per frame, decides the
// result code (1 time up, 2 the local side beaten, 3 the enemy beaten: the only win, 6 quit), settles a
// skip, reacts to the battle buttons and builds the result.
//
// A battle is fixed by its set-up, the clock's milliseconds at init (the seed of engine::Random), the
// frame step and the buttons pressed. Per-battle state (attack statics, right-skill count, requested
// parameters, effect registry) is reset at init. A side without starting HP has ratio 0, so a skip
// settles and no result reads "nan".
// Main thread only.
#pragma once

#include "battle/rules/BattleNewIndex.h"
#include "battle/rules/BattleSceneModel.h"
#include "battle/view/BattleResManage.h"
#include "core/BattleServiceSceneType.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

class ArmyController;
class BattleBaseSceneEx;
class DefenseController;
class NetworkManage;
class PlayerController;

class BattleControllerEx : public Singleton<BattleControllerEx>, public engine::Object {
public:
    BattleControllerEx();
    ~BattleControllerEx() override;

    // Prepares the controller for scene with the set-up reply; the scene is not owned, the reply is kept.
    void init(BattleBaseSceneEx* scene, engine::Dictionary* setup, bool playMusic);
    void insertAdditionInfo(engine::Dictionary* extra);
    void startFight(float seconds);
    virtual void update(float dt);
    void endFight(int code);
    void skipFight();
    void pauseFight();
    void resumeFight();
    // The click handler of every battle button (the sender's tag).
    void handleBtn(engine::Object* sender);
    void handleTag(int tag);
    void backCity();
    bool isWin() const { return m_won; }
    bool isShowBtnAuto() const;

    // Armies by army id (the scene fills it), in the order they were added.
    void addArmy(ArmyController* army);
    void addDefense(DefenseController* tower);
    // A battle without a time limit (the timed war): the clock counts but never ends the fight.
    void setNoTimeLimit(bool none) { m_noTimeLimit = none; }
    // Forgets every army and tower (a scene that builds its battle layer anew).
    void clearArmies() { clearBattle(); }
    const std::vector<ArmyController*>& armyList() const { return m_armyList; }
    ArmyController* getArmyByTargetPos(int pos) const;
    engine::Point transToArmyCoord(const ArmyController* from, const ArmyController* to) const;
    static engine::Point transToWorldCoord(const ArmyController* army, const engine::Point& p);

    // Results. A reply without a result (refused, or no "0" entry in a dictionary body) leaves the
    // battle as leaveWithoutResult does.
    void handResult(engine::Dictionary* reply);
    // The way out of a finished battle whose result will not show: the refusal's message (or, without
    // one, the text that the result did not come), then back to the city.
    void leaveWithoutResult(engine::Dictionary* reply);
    void onFuncFightEndEffect(engine::Object* reply);
    engine::Dictionary* getResultExpend();
    engine::Dictionary* getBattleResult(engine::Dictionary* expend);
    engine::Dictionary* getAsynResult(engine::Dictionary* expend);

    virtual BattleServiceSceneType getBattleType() const { return m_battleType; }
    virtual void setBattleType(BattleServiceSceneType type) { m_battleType = type; }
    virtual engine::Dictionary* getDictArmys() const { return m_pDictArmys.get(); }
    virtual engine::Dictionary* getDictDefense() const { return m_pDictDefense.get(); }
    virtual PlayerController* getLeftPlayer() const { return m_pLeftPlayer.get(); }
    virtual PlayerController* getRightPlayer() const { return m_pRightPlayer.get(); }
    virtual BattleBaseSceneEx* getBattleScene() const { return m_pBattleScene.get(); }
    virtual BattleSceneModel* getBattleSceneModel() const { return m_pBattleSceneModel.get(); }
    virtual NetworkManage* getNetworkManage() const { return m_pNetworkManage.get(); }
    virtual engine::Dictionary* getDictArmyPos() const { return m_pDictArmyPos.get(); }
    virtual BattleResManage* getBattleResManage() const { return m_pBattleResManage.get(); }
    // The player-skill guide of the current battle, open only when its set-up has not given it yet.
    BattleNewIndex* getBattleNewIndex() const { return m_pBattleNewIndex.get(); }
    virtual float getRemainingTime() const { return m_remainingTime; }
    virtual void setRemainingTime(float time) { m_remainingTime = time; }
    virtual bool getIsAutoUsePS() const { return m_isAutoUsePS; }
    virtual bool getHasSpeedUp() const { return m_hasSpeedUp; }
    virtual bool getShowBtnAuto() const { return m_bShowBtnAuto; }
    virtual void setShowBtnAuto(bool show) { m_bShowBtnAuto = show; }
    virtual bool getShowBtnSpeedUp() const { return m_bShowBtnSpeedUp; }
    virtual void setShowBtnSpeedUp(bool show) { m_bShowBtnSpeedUp = show; }
    virtual bool getShowBtnSkip() const { return m_bShowBtnSkip; }
    virtual void setShowBtnSkip(bool show) { m_bShowBtnSkip = show; }
    virtual bool getShowBtnExit() const { return m_bShowBtnExit; }
    virtual void setShowBtnExit(bool show) { m_bShowBtnExit = show; }
    virtual int getResultType() const { return m_resultType; }
    virtual void setResultType(int type) { m_resultType = type; }
    virtual bool getHasFinish() const { return m_hasFinish; }
    virtual void setHasFinish(bool finish) { m_hasFinish = finish; }
    // The set-up reply given to init (null before).
    engine::Dictionary* getSetupData() const { return m_pSetup.get(); }
    bool isFighting() const { return m_fighting; }
    bool isPaused() const { return m_paused; }

private:
    void clearBattle();
    void showTip(const char* key);
    // A function button this battle does not allow: the battle's own toast.
    void showButtonTip(const char* key);

    BattleServiceSceneType m_battleType = kBattleServiceSceneNone;
    engine::RefPtr<engine::Dictionary> m_pDictArmys;
    engine::RefPtr<engine::Dictionary> m_pDictDefense;
    std::vector<ArmyController*> m_armyList;       // the values of m_pDictArmys, in its order
    std::vector<DefenseController*> m_defenseList; // the values of m_pDictDefense, in its order
    engine::RefPtr<PlayerController> m_pLeftPlayer;
    engine::RefPtr<PlayerController> m_pRightPlayer;
    engine::WeakPtr<BattleBaseSceneEx> m_pBattleScene;
    std::unique_ptr<BattleSceneModel> m_pBattleSceneModel;
    engine::RefPtr<NetworkManage> m_pNetworkManage;
    engine::RefPtr<engine::Dictionary> m_pDictArmyPos;
    engine::RefPtr<engine::Dictionary> m_pSetup;
    engine::RefPtr<BattleResManage> m_pBattleResManage;
    engine::RefPtr<BattleNewIndex> m_pBattleNewIndex;
    bool m_fighting = false;
    bool m_paused = false;
    float m_remainingTime = 0;
    bool m_isAutoUsePS = false;
    bool m_hasSpeedUp = false;
    bool m_bShowBtnAuto = false;
    bool m_bShowBtnSpeedUp = false;
    bool m_bShowBtnSkip = false;
    bool m_bShowBtnExit = false;
    int m_resultType = 0;
    bool m_hasFinish = false;
    bool m_won = false;
    std::vector<engine::RefPtr<engine::Node>> m_pausedActions;
    long m_seed = 0;
    bool m_noTimeLimit = false;
};

// The battle in play.
inline BattleControllerEx* battleController() {
    return Singleton<BattleControllerEx>::instance();
}
