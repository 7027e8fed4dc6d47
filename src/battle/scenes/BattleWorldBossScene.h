// BattleWorldBossScene: the world boss room (type 12): the legion boss room with the whole server's
// members ("209"/"210" as well), {"WorldBoss": 0} on its requests, inspiring (14, 96011: the own armies'
// attack bonus) and reviving (9, 96012: back into the fight 0.5 s after the reply). Each is refused
// without the room's offer (logged) or without the gold for its discounted price ("noenoughgold", no
// request); the price is paid only from an accepted reply's "Pay". While either is out the screen takes
// no touch (the way back to the city included) until its reply, refusal or time-out.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBossScene.h"

class BattleWorldBossScene : public BattleBossScene {
public:
    static constexpr int kInspireRequest = 96011;
    static constexpr int kReviveRequest = 96012;

    // Back to the city; the scene's buttons do not use it.
    void onFuncCloseView();

    static BattleWorldBossScene* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightResult(engine::Dictionary* reply) override;
    bool handelBtn(int tag) override;
    void refreshBattleLayer() override;
    engine::Dictionary* getChallengeParam() override;
    engine::Dictionary* getFightOverParam() override;

    void onReceiveInspire(engine::Object* reply);
    void onReceiveRevive(engine::Object* reply);
    bool isRevivePending() const { return m_revivePending; }

protected:
    void subscribe() override;

private:
    void onReviveStart(float dt);
    static engine::Dictionary* worldBossParam();

    bool m_revivePending = false;
};
