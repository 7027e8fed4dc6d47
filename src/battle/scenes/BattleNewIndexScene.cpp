/*
 * Runs the scripted battle as a chain of dialogues. startDialog shows dialogue n, its end comes
 * back through overBattleDialog, and the number held in m_dialogNumber picks the next step: more
 * armies, the clock, or the closing scene. fightEnd opens dialogue 5, so the closing follows the
 * fight. The win itself comes from onScriptTick, which kills the enemies and sets the flag that
 * fightJudgeOver reads.
 */
#include "battle/scenes/BattleNewIndexScene.h"

#include "battle/hud/BattleDialog.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleSubtitleScene.h"
#include "config/base/TableFile.h"
#include "core/MusicController.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "engine/TransitionCrossFade.h"
#include "net/base/ReplyNumber.h"

BattleNewIndexScene* BattleNewIndexScene::create() {
    return engine::create<BattleNewIndexScene>(&BattleNewIndexScene::init);
}

engine::Scene* BattleNewIndexScene::startWithStory() {
    BattleSubtitleScene* scene = BattleSubtitleScene::create();
    if (!scene || !scene->initWithSubtitle1()) return nullptr;
    Singleton<MusicController>::instance()->playBackgroundMusic(3, true);
    return scene;
}

void BattleNewIndexScene::initBattleData(engine::Dictionary* setup) {
    m_npcId = ReplyNumber::intOf(setup, "ShowNpcId");
    auto* addition = setup ? dynamic_cast<engine::Dictionary*>(setup->objectForKey("additionInfo")) : nullptr;
    // Without "additionInfo" an empty dictionary stands in, so overBattleDialog can look up a wave
    // without a null check.
    m_pAddition = addition ? addition->copy() : engine::Dictionary::create();
    BattleControllerEx* battle = battleController();
    battle->setShowBtnAuto(false);
    battle->setShowBtnSpeedUp(false);
    battle->setShowBtnSkip(true);
    battle->setShowBtnExit(false);
    battle->getRightPlayer()->initWithPveNPC(m_npcId);
}

void BattleNewIndexScene::fightPrepareToStart() {
    if (NormalFightUI* hud = addFightUI()) hud->initWithPVE(m_npcId, true, false, true);
    m_pDialogs = TableFile::readRelative(kDialogFile);
    if (!m_pDialogs) m_pDialogs = engine::Dictionary::create();
    startDialog(1);
    refreshBattleLayer();
}

void BattleNewIndexScene::startDialog(int n) {
    if (m_pDialog) m_pDialog->removeFromParentAndCleanup(true);
    m_pDialog = BattleDialog::create();
    // The number is stored before the panel is checked, because overBattleDialog acts on it. If no
    // panel can be made for n = 2, the direct call below still inserts "body2" and goes on to
    // dialogue 3.
    m_dialogNumber = n;
    if (!m_pDialog) return overBattleDialog();
    m_pDialog->setDelegate(this);
    addChild(m_pDialog, 5);
    m_pDialog->startDialog(dynamic_cast<engine::Dictionary*>(
        m_pDialogs->objectForKey(engine::String::createWithFormat("Dialog%d", n)->getCString())));
    m_pDialog->setVisible(true);
}

void BattleNewIndexScene::overBattleDialog() {
    const int n = m_dialogNumber;
    if (n >= 1 && n <= 3) {
        auto* wave = dynamic_cast<engine::Dictionary*>(
            m_pAddition->objectForKey(engine::String::createWithFormat("body%d", n)->getCString()));
        // A wave that is missing is inserted as an empty dictionary, so the chain goes on with no
        // new data.
        battleController()->insertAdditionInfo(wave ? wave : engine::Dictionary::create());
        refreshBattleLayer();
        m_nextDialog = n + 1;
        // startDialog removes the current panel, and this method is called back by that panel. The
        // change therefore waits for the scheduler, and the number travels in m_nextDialog because
        // the callback receives only the elapsed time.
        scheduleOnce(schedule_selector(BattleNewIndexScene::onNextDialog), 0);
        return;
    }
    if (n == 4) {
        // The panel is only hidden here; startDialog(5) removes it after the fight.
        if (m_pDialog) m_pDialog->setVisible(false);
        startImmediately(180);
        return;
    }
    if (n == 5) toClosing();
}

void BattleNewIndexScene::onNextDialog(float) {
    startDialog(m_nextDialog);
}

void BattleNewIndexScene::fightStart() {
    // This repeats every kScriptTick seconds until fightEnd unschedules it.
    schedule(schedule_selector(BattleNewIndexScene::onScriptTick), kScriptTick);
}

void BattleNewIndexScene::onScriptTick(float) {
    m_finished = true;
    PlayerController* left = battleController()->getLeftPlayer();
    for (ArmyController* army : battleController()->armyList())
        if (army->isEnemyToPlayer(left) && !army->getIsDead()) army->dead();
}

int BattleNewIndexScene::fightJudgeOver() {
    const int judged = BattleBaseSceneEx::fightJudgeOver();
    // A verdict of the base class other than 0 passes unchanged. Only its 0 becomes 3, and only
    // once the script tick has run.
    return judged == 0 && m_finished ? 3 : judged;
}

void BattleNewIndexScene::fightEnd() {
    unschedule(schedule_selector(BattleNewIndexScene::onScriptTick));
    startDialog(5);
}

bool BattleNewIndexScene::handelBtn(int tag) {
    if (tag != 0) return false;
    if (!m_skipping) {
        // The flag is set before the scene change, so a second tap is still reported as handled
        // but does not replace the scene again.
        m_skipping = true;
        toClosing();
    }
    return true;
}

void BattleNewIndexScene::toClosing() {
    BattleSubtitleScene* closing = BattleSubtitleScene::create();
    if (!closing || !closing->initWithSubtitle2()) return;
    engine::Director::sharedDirector()->replaceScene(
        engine::TransitionCrossFade::create(BattleSubtitleScene::kFade, closing));
}
