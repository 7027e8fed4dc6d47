// BattlePVGSceneEx: the rank fight (type 8) against another player's stored army ("UserInfo"), also the
// parent of the fortress player scene. Starts with the start step and a 180 s clock, closes with the
// final verification and shows the common result panel with "CanProceed" written into entry "0".
// Main thread only.
#pragma once

#include "battle/rules/TargetUserInfo.h"
#include "battle/scenes/BattleBaseSceneEx.h"

class BattlePVGSceneEx : public BattleBaseSceneEx {
public:
    static BattlePVGSceneEx* create();
    BattlePVGSceneEx();

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightEnd() override;
    void fightResult(engine::Dictionary* reply) override;

    TargetUserInfo* getTargetInfo() const { return m_pTarget.get(); }
    int getCanProceed() const { return m_canProceed; }

private:
    engine::RefPtr<TargetUserInfo> m_pTarget;
    int m_canProceed = 0;
};
