// BattleCorpsFightNpcScene: a legion fortress attack on a city's garrison (type 13), on the boss scene
// without its room: it starts at once for the set-up's "FightTime"; at the end (the garrison's skill
// first when the time ran out) it sends 96009 {"ThisTimeHurt", "sideId", "WorldBoss": minus the city id}
// and goes back to the fortress map (type 15) with "CityId" and "AfterWin" ("1" a win, "-1" a time-up
// or a defeat).
// Main thread only.
#pragma once

#include "battle/scenes/BattleBossScene.h"

class BattleCorpsFightNpcScene : public BattleBossScene {
public:
    static BattleCorpsFightNpcScene* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightEnd() override;
    void refreshPreviewLayer() override {}
    engine::Dictionary* getFightOverParam() override;
    void onSendFightOver(float dt) override;

    int getCityId() const { return m_cityId; }
    int getSideId() const { return m_sideId; }
    bool getAfterWin() const { return m_afterWin; }

private:
    int m_sideId = 0;
    int m_cityId = 0;
    int m_showNpcId = 0;
    int m_fightTime = 0;
    bool m_afterWin = false;
    bool m_sent = false;
};
