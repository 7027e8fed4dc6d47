// BattleControllerEx: the process-wide controller of the battle that runs.
//
// So far the least the scene switch needs: the battle's scene and set-up, its type, the four HUD
// button flags, and the battle's resource manager (made with the controller). The battle itself
// (players, armies, clock, verification) joins this same class.
// Main thread only.
#pragma once

#include "battle/view/BattleResManage.h"
#include "core/BattleServiceSceneType.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class BattleBaseSceneEx;

class BattleControllerEx : public Singleton<BattleControllerEx>, public engine::Object {
public:
    BattleControllerEx();
    ~BattleControllerEx() override;

    // Prepares the controller for scene with the set-up reply (its "body" holds the set-up); the
    // scene is not owned, the reply is kept.
    void init(BattleBaseSceneEx* scene, engine::Dictionary* setup, bool playMusic);

    virtual BattleServiceSceneType getBattleType() const { return m_battleType; }
    virtual void setBattleType(BattleServiceSceneType type) { m_battleType = type; }
    virtual BattleBaseSceneEx* getBattleScene() const { return m_pBattleScene.get(); }
    virtual BattleResManage* getBattleResManage() const { return m_pBattleResManage.get(); }
    // The set-up reply given to init (null before).
    engine::Dictionary* getSetupData() const { return m_pSetup.get(); }

    virtual bool getShowBtnAuto() const { return m_bShowBtnAuto; }
    virtual void setShowBtnAuto(bool show) { m_bShowBtnAuto = show; }
    virtual bool getShowBtnSpeedUp() const { return m_bShowBtnSpeedUp; }
    virtual void setShowBtnSpeedUp(bool show) { m_bShowBtnSpeedUp = show; }
    virtual bool getShowBtnSkip() const { return m_bShowBtnSkip; }
    virtual void setShowBtnSkip(bool show) { m_bShowBtnSkip = show; }
    virtual bool getShowBtnExit() const { return m_bShowBtnExit; }
    virtual void setShowBtnExit(bool show) { m_bShowBtnExit = show; }

private:
    BattleServiceSceneType m_battleType = kBattleServiceSceneNone;
    engine::WeakPtr<BattleBaseSceneEx> m_pBattleScene;
    engine::RefPtr<engine::Dictionary> m_pSetup;
    engine::RefPtr<BattleResManage> m_pBattleResManage;
    bool m_bShowBtnAuto = false;
    bool m_bShowBtnSpeedUp = false;
    bool m_bShowBtnSkip = false;
    bool m_bShowBtnExit = false;
};
