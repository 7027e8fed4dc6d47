// BattleNewIndexScene: the scripted first battle (type 7), framed by the story subtitles. Its set-up is
// the local "battle/config/battle_new_index.plist" ("ShowNpcId" and "additionInfo" "body1" to "body3":
// the waves). Dialogues 1 to 3 of "battle/config/battle_dialog.plist" each bring a wave in, dialogue 4
// starts the fight (180 s, at once), a 15 s tick wins it by script, dialogue 5 follows and then the
// closing subtitles (0.5 s fade). The skip button (0) goes to the closing subtitles once; only skip
// shows (no auto, speed-up or exit). No result panel.
// Main thread only.
#pragma once

#include "battle/scenes/BattleBaseSceneEx.h"
#include "battle/scenes/BattleDialogDelegate.h"
#include "engine/Dictionary.h"

class BattleDialog;

class BattleNewIndexScene : public BattleBaseSceneEx, public BattleDialogDelegate {
public:
    static constexpr float kScriptTick = 15.0f;
    static constexpr const char* kSetupFile = "battle/config/battle_new_index.plist";
    static constexpr const char* kDialogFile = "battle/config/battle_dialog.plist";

    static BattleNewIndexScene* create();
    // The opening subtitle scene (with this battle prepared) for the caller to run; null when it cannot
    // be made.
    static engine::Scene* startWithStory();

    void initBattleData(engine::Dictionary* setup) override;
    void fightPrepareToStart() override;
    void fightStart() override;
    int fightJudgeOver() override;
    void fightEnd() override;
    bool handelBtn(int tag) override;
    void overBattleDialog() override;

    void startDialog(int n);
    int getDialogNumber() const { return m_dialogNumber; }
    BattleDialog* getDialog() const { return m_pDialog; }
    bool isFinished() const { return m_finished; }

private:
    void onScriptTick(float dt);
    void onNextDialog(float dt);
    void toClosing();

    BattleDialog* m_pDialog = nullptr;
    engine::RefPtr<engine::Dictionary> m_pDialogs;
    engine::RefPtr<engine::Dictionary> m_pAddition;
    int m_dialogNumber = 0;
    int m_npcId = 0;
    int m_nextDialog = 0;
    bool m_finished = false;
    bool m_skipping = false;
};
