// BattlePVEScene: the campaign battle scene (type 1), also the team instance (type 10).
//
// The set-up's "warId", "dialog", "ShowNpcId", "CanProceed" and "QuickEndBattle" (true only for 1); the
// enemy is the computer of the shown NPC. A war with a "dialog" other than 0 first plays its opening
// dialogue over the standing armies, the clock still; then, like any other, it starts with the start
// step and a 180 s clock, closes with
// the final verification and shows the common result panel with "CanProceed" and "warId" written into
// the result's entry "0". Only a campaign battle (type 1) raises its war's stars to the result's "Star"
// (never lowers them) and, on a "Result" other than 0, moves the campaign's frontier.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleDialogDelegate.h"

class BattleDialog;

class BattlePVEScene : public BattleBaseSceneEx, public BattleDialogDelegate {
public:
    static BattlePVEScene* create();

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightEnd() override;
    void fightResult(engine::Dictionary* reply) override;
    void overBattleDialog() override;

    int getWarId() const { return m_warId; }
    int getDialog() const { return m_dialog; }
    int getShowNpcId() const { return m_showNpcId; }
    int getCanProceed() const { return m_canProceed; }
    bool getQuickEnd() const { return m_quickEnd; }
    // The war's opening dialogue while it plays (a set-up with "dialog" other than 0), else null.
    BattleDialog* getDialogPanel() const { return m_pDialog; }

    // Writes "CanProceed" and "warId" into the result's entry "0"; for a campaign battle keeps the
    // campaign's record of the war current. The result's entry, or null.
    static engine::Dictionary* noteResult(engine::Dictionary* reply, int canProceed, int warId,
                                          bool campaign);

private:
    int m_warId = 0;
    int m_dialog = 0;
    int m_showNpcId = 0;
    int m_canProceed = 0;
    bool m_quickEnd = false;
    BattleDialog* m_pDialog = nullptr;
};
