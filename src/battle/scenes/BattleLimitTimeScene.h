// BattleLimitTimeScene: the timed war's boss fight (type 17): the boss is the army with id 201 and every
// army on its side is linked to it (their bars hidden; the boss's death takes them with it). The fight
// has no time limit (the controller's flag, not a huge clock; the HUD shows no clock) and carries the
// sweep flag in its verification. Its HUD is the boss-style top bar (the display enemy, the boss's hit
// points against its maximum troops, the player's power) over the fight bar. A win shows the common
// result panel, a loss LimitTimeFinish with the damage dealt (the boss's starting troops less its HP).
// Main thread only.
#pragma once

#include "battle/hud/BossFightBars.h"
#include "battle/scenes/BattleBaseSceneEx.h"

class ArmyController;

class BattleLimitTimeScene : public BattleBaseSceneEx {
public:
    static constexpr int kBossArmyId = 201;

    static BattleLimitTimeScene* create();
    ~BattleLimitTimeScene() override;
    bool init() override;

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightEnd() override;
    void fightResult(engine::Dictionary* reply) override;
    void refreshBattleLayer() override;
    void refreshBattleUI() override;
    int getBossLife() const override;
    void hideBattleUI() override;

    void onArmyDead(engine::Object* army);
    ArmyController* getBossArmy() const;
    int getLimitTimeWarId() const { return m_warId; }
    // The damage dealt to the boss.
    int getDamage() const;
    const BossFightBars& getBars() const { return m_bars; }

private:
    void initBattleUI();
    void showBossHp();

    engine::WeakPtr<ArmyController> m_pBoss;
    int m_showNpcId = 0;
    int m_warId = 0;
    BossFightBars m_bars;
};
