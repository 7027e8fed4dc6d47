// BattleCorpsFightNpcScene: a legion fortress attack on a city's garrison (type 13), on the boss scene
// without its room: it starts at once for the set-up's "FightTime", with the boss-style top bar (the
// garrison's display record on the right, the boss army's hit points) and the fight bar built when the
// fight starts. At the end (the garrison's skill first when the time ran out) it sends 96009
// {"ThisTimeHurt", "sideId", "WorldBoss": minus the city id}, plays the end banner and then goes back to
// the fortress map (type 15) with "CityId" and "AfterWin" ("1" a win; "-1" a time-up, a defeat or a
// retreat: only a won fight counts).
// Main thread only.
#pragma once

#include "battle/hud/BossFightBars.h"
#include "battle/scenes/BattleBossScene.h"

class BattleCorpsFightNpcScene : public BattleBossScene {
public:
    static BattleCorpsFightNpcScene* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightStart() override;
    void fightEnd() override;
    void refreshPreviewLayer() override {}
    void refreshBattleLayer() override;
    void refreshBattleUI() override;
    void hideBattleUI() override;
    engine::Dictionary* getFightOverParam() override;
    void onSendFightOver(float dt) override;
    // The end banner finished: back to the fortress map.
    void onFuncFightEndEffect(engine::Object*);

    int getCityId() const { return m_cityId; }
    int getFightTime() const { return m_fightTime; }
    bool getAfterWin() const { return m_afterWin; }
    const BossFightBars& getBars() const { return m_bars; }

private:
    int m_sideId = 0;
    int m_cityId = 0;
    int m_showNpcId = 0;
    int m_fightTime = 0;
    bool m_afterWin = false;
    bool m_sent = false;
    bool m_left = false;
    BossFightBars m_bars;
};
