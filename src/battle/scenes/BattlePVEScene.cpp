/*
 * Runs a battle against the computer, with an optional dialogue in front of it. The clock is
 * started from two places: fightPrepareToStart when there is no dialogue, and overBattleDialog
 * when one has ended. After the fight the verification is sent, and fightResult passes the reply
 * through noteResult before the panel sees it. noteResult is static and takes its values as
 * parameters, so it needs no scene.
 */
#include "battle/scenes/BattlePVEScene.h"

#include "battle/hud/BattleDialog.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/BattleServiceController.h"
#include "battle/scenes/WarModel.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

namespace {
constexpr int kDialogZ = 5;

} // namespace

BattlePVEScene* BattlePVEScene::create() {
    return engine::create<BattlePVEScene>(&BattlePVEScene::init);
}

void BattlePVEScene::initBattleData(engine::Dictionary* setup) {
    BattleBaseSceneEx::initBattleData(setup);
    m_warId = ReplyNumber::intOf(setup, "warId");
    m_dialog = ReplyNumber::intOf(setup, "dialog");
    m_showNpcId = ReplyNumber::intOf(setup, "ShowNpcId");
    m_canProceed = ReplyNumber::intOf(setup, "CanProceed");
    m_quickEnd = setup && ReplyNumber::intOf(setup, "QuickEndBattle") == 1;
    battleController()->getRightPlayer()->initWithPveNPC(m_showNpcId);
}

void BattlePVEScene::fightPrepareToStart() {
    if (NormalFightUI* hud = addFightUI()) hud->initWithPVE(m_showNpcId, m_quickEnd, false, true);
    if (m_dialog != 0) {
        // A panel left from an earlier preparation is removed first, so that at most one is
        // attached through m_pDialog.
        if (m_pDialog) m_pDialog->removeFromParentAndCleanup(true);
        m_pDialog = BattleDialog::create();
        if (m_pDialog) {
            m_pDialog->setDelegate(this);
            // The panel stays hidden until startDialogWithPVE has filled it.
            m_pDialog->setVisible(false);
            addChild(m_pDialog, kDialogZ);
            m_pDialog->startDialogWithPVE(m_warId);
            m_pDialog->setVisible(true);
            refreshBattleLayer();
            // Leaving here holds the clock back until overBattleDialog. If the panel could not be
            // made, control falls through instead and the fight starts without a dialogue.
            return;
        }
    }
    startWithCountDown(180);
}

void BattlePVEScene::overBattleDialog() {
    // The clock starts before the panel is checked, so the fight begins even when there is no
    // panel to take down.
    startWithCountDown(180);
    if (!m_pDialog) return;
    BattleDialog* dialog = m_pDialog;
    // The member is cleared before the removal, so getDialogPanel answers null from here on and a
    // repeated call does not touch the old panel.
    m_pDialog = nullptr;
    dialog->setVisible(false);
    // This runs inside the dialogue's own touch: it goes at the end of the frame, not under its feet.
    dialog->retain();
    // This balances the retain above: the panel outlives its removal from the parent and loses the
    // extra reference when the autorelease pool is drained.
    dialog->autorelease();
    dialog->removeFromParentAndCleanup(true);
}

void BattlePVEScene::fightEnd() {
    if (isCurrentBattle()) battleController()->getNetworkManage()->sendFinalVerification();
}

engine::Dictionary* BattlePVEScene::noteResult(engine::Dictionary* reply, int canProceed, int warId,
                                               bool campaign) {
    auto* body = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
    auto* zero = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("0")) : nullptr;
    // A reply without "body" or its entry "0" leaves the campaign's record untouched.
    if (!zero) return nullptr;
    zero->setObject(engine::String::createWithFormat("%d", canProceed), "CanProceed");
    zero->setObject(engine::String::createWithFormat("%d", warId), "warId");
    if (!campaign) return zero;
    // The campaign record is looked up by the service's current chapter and battle; warId is only
    // written into the entry.
    BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
    const int star = ReplyNumber::intOf(zero, "Star");
    // With 2 stars held, a "Star" of 3 raises the record to 3 and a "Star" of 1 leaves it at 2. A
    // battle that is not found skips the stars, but the frontier step below still runs.
    if (WarModel* war = service->getWarSimpleModel(service->getCurStory(), service->getCurWarID()))
        if (war->getBattleGraded() < star) war->setBattleGraded(star);
    if (ReplyNumber::intOf(zero, "Result") != 0) service->resetMaxStoryAddWar();
    return zero;
}

void BattlePVEScene::fightResult(engine::Dictionary* reply) {
    // This must come before the panel, which is given the same reply with the added values.
    noteResult(reply, m_canProceed, m_warId, battleController()->getBattleSceneModel()->getBattleType() == 1);
    showCommonResultPanel(reply);
}
