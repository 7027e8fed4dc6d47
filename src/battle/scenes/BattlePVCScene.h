// BattlePVCScene: the plunder of another player's city (type 3) on the search reply's set-up
// ("UserInfo", "CanFind"): a 180 s fight after the start step, the final verification and the common
// result panel. The plunder bar's buttons: 5 searches again (93001 {"find": 1}; a cost above the
// player's copper only shows "unEnoughCopperToSearch"), 6 back to the city, 7 starts (93002). Only a
// flag-1 reply goes on; a refusal shows the server's message and keeps the target.
// Main thread only.
#pragma once

#include "battle/rules/TargetUserInfo.h"
#include "battle/scenes/BattleBaseSceneEx.h"

class BattlePVCScene : public BattleBaseSceneEx {
public:
    static constexpr int kSearchRequest = 93001;
    static constexpr int kStartRequest = 93002;

    static BattlePVCScene* create();
    BattlePVCScene();

    // Copper of a new search at a player level.
    static int getSearchCostByLevel(int level);

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightEnd() override;
    void fightResult(engine::Dictionary* reply) override;
    bool handelBtn(int tag) override;

    void onReceiveSearchTarget(engine::Object* reply);
    // A search the battle server leaves unanswered takes its spinner down after the request time-out.
    void onSearchTimeout(float dt);
    void onReceiveStartFight(engine::Object* reply);

    float getSearchCost() const { return m_searchCost; }
    bool getCanFind() const { return m_canFind; }
    TargetUserInfo* getTargetInfo() const { return m_pTarget.get(); }

private:
    float m_searchCost = 0;
    bool m_canFind = false;
    engine::RefPtr<TargetUserInfo> m_pTarget;
};
