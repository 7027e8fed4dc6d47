// BattleRunWarSceneEx: a hero tower floor (type 11): the player's armies fight the floor's enemy groups
// one after another. The first group starts 1 s after the set-up, without the start step; after each
// won group with another to come, a periodic verification and a 2 s rest (RunWarWaitPanel; the last
// rest announces the boss), then the living own armies regain 20% of their maximum troops and go back
// to their places, and the next group fights 180 s. A lost group or the last won one sends the final
// verification, whose reply shows HeroTowerResultPanel.
// Own armies carry their HP and deaths from group to group by their army id; no plain pointer to an
// army outlives its group. Every fifth floor reports its "Hard" as the star grade.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"

class BattleRunWarSceneEx : public BattleBaseSceneEx {
public:
    static constexpr int kRestSeconds = 2;

    static BattleRunWarSceneEx* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightReprepare() override;
    void fightEnd() override;
    void fightResult(engine::Dictionary* reply) override;
    void refreshPreviewLayer() override;
    void refreshBattleLayer() override;
    int getStarHard() const override;

    void onFuncRestFinish();
    int getGroup() const { return m_group; }
    // The rest panel while a rest runs (the tower's RunWarWaitPanel).
    engine::Node* getWaitPanel() const { return m_pWaitPanel; }

private:
    void onFirstStart(float dt);

    int m_showNpcId = 0;
    int m_maxGroup = 0;
    int m_group = 1;
    int m_level = 0;
    int m_hard = 0;
    engine::Node* m_pWaitPanel = nullptr;
};
