// BattleBaseSceneEx: the base of every battle mode scene.
//
// So far the least the battle controller calls: it builds the battle map layer with the attack-effect
// layers (response 999 and effect 1000 on the map, the view-effect layer over it), one army view and
// controller per army and one tower view and controller per tower of the set-up, forwards its per-frame
// update to the controller, judges the fight (2 when the local side is all dead, else 3 when the enemy
// is), and ends the battle 1 s after the controller's endFight. The HUD, opening and result panel join
// this same class. When the scene goes, the effect manager forgets its layers and running effects.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

class BattleControllerEx;

class BattleBaseSceneEx : public engine::Scene {
public:
    BattleBaseSceneEx() = default;
    ~BattleBaseSceneEx() override;
    bool init() override;

    virtual void initBattleData(engine::Dictionary* setup);
    void initWithBattleController(BattleControllerEx* controller);
    virtual void fightPrepareToStart();
    void update(float dt) override;
    virtual int fightJudgeOver();
    virtual void refreshBattleUI() {}
    virtual bool handelBtn(int) { return false; }
    // The confirmations of skip and quit: confirmed at once until the battle tips join.
    virtual void skipFight();
    virtual void finishAtOnce();
    void fightEndByDelay();
    virtual void fightEnd(float);
    virtual int getStarHard() const { return 0; }
    virtual int getBossLife() const { return 0; }
    void showResult(engine::Dictionary* reply);
    virtual void fightResult(engine::Dictionary*) {}

    engine::Layer* getMapLayer() const { return m_pMapLayer; }
    // Whether the controller still runs this scene's battle (a scene on its way out does not).
    bool isCurrentBattle() const;
    bool hasEnded() const { return m_bEnded; }
    engine::Dictionary* getShownResult() const { return m_pShownResult.get(); }

private:
    engine::Layer* m_pMapLayer = nullptr;
    engine::Layer* m_pViewEffectLayer = nullptr;
    bool m_bEnded = false;
    engine::RefPtr<engine::Dictionary> m_pShownResult;
};
