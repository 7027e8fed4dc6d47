// BattleCorpsFightPlayerScene: a legion fortress attack on a defending player (type 14): the rank
// fight's battle, then back to the fortress map (type 15) with "CityId" and "AfterWin" ("1" won, "-1"
// not) in place of the result panel.
// Main thread only.
#pragma once

#include "battle/scenes/BattlePVGSceneEx.h"

class BattleCorpsFightPlayerScene : public BattlePVGSceneEx {
public:
    static BattleCorpsFightPlayerScene* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightResult(engine::Dictionary* reply) override;
    int getCityId() const { return m_cityId; }

    // The fortress map's data after an attack on city.
    static engine::Dictionary* fortressReturn(int city, bool won);

private:
    int m_cityId = 0;
};
