// BattleLimitTimeScene: the timed war's boss fight (type 17): the boss is the army with id 201 and every
// army on its side is linked to it (their bars hidden; the boss's death takes them with it). The fight
// has no time limit (the controller's flag, not a huge clock) and carries the sweep flag in its
// verification. A win shows the common result panel, a loss LimitTimeFinish with the damage dealt (the
// boss's starting troops less its HP).
// Main thread only.
#pragma once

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
    int getBossLife() const override;

    void onArmyDead(engine::Object* army);
    ArmyController* getBossArmy() const;
    int getLimitTimeWarId() const { return m_warId; }
    // The damage dealt to the boss.
    int getDamage() const;

private:
    engine::WeakPtr<ArmyController> m_pBoss;
    int m_showNpcId = 0;
    int m_warId = 0;
};
