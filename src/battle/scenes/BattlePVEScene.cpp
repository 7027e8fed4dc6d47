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

namespace {
constexpr int kDialogZ = 5;

} // namespace

BattlePVEScene* BattlePVEScene::create() {
    return engine::create<BattlePVEScene>(&BattlePVEScene::init);
}

void BattlePVEScene::initBattleData(engine::Dictionary* setup) {
    BattleBaseSceneEx::initBattleData(setup);
    m_warId = setup ? setup->valueForKey("warId")->intValue() : 0;
    m_dialog = setup ? setup->valueForKey("dialog")->intValue() : 0;
    m_showNpcId = setup ? setup->valueForKey("ShowNpcId")->intValue() : 0;
    m_canProceed = setup ? setup->valueForKey("CanProceed")->intValue() : 0;
    m_quickEnd = setup && setup->valueForKey("QuickEndBattle")->intValue() == 1;
    battleController()->getRightPlayer()->initWithPveNPC(m_showNpcId);
}

void BattlePVEScene::fightPrepareToStart() {
    if (NormalFightUI* hud = addFightUI()) hud->initWithPVE(m_showNpcId, m_quickEnd, false, true);
    if (m_dialog != 0) {
        if (m_pDialog) m_pDialog->removeFromParentAndCleanup(true);
        m_pDialog = BattleDialog::create();
        if (m_pDialog) {
            m_pDialog->setDelegate(this);
            m_pDialog->setVisible(false);
            addChild(m_pDialog, kDialogZ);
            m_pDialog->startDialogWithPVE(m_warId);
            m_pDialog->setVisible(true);
            refreshBattleLayer();
            return;
        }
    }
    startWithCountDown(180);
}

void BattlePVEScene::overBattleDialog() {
    startWithCountDown(180);
    if (!m_pDialog) return;
    BattleDialog* dialog = m_pDialog;
    m_pDialog = nullptr;
    dialog->setVisible(false);
    // This runs inside the dialogue's own touch: it goes at the end of the frame, not under its feet.
    dialog->retain();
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
    if (!zero) return nullptr;
    zero->setObject(engine::String::createWithFormat("%d", canProceed), "CanProceed");
    zero->setObject(engine::String::createWithFormat("%d", warId), "warId");
    if (!campaign) return zero;
    BattleServiceController* service = Singleton<BattleGlobal>::instance()->getBattleServiceController();
    const int star = zero->valueForKey("Star")->intValue();
    if (WarModel* war = service->getWarSimpleModel(service->getCurStory(), service->getCurWarID()))
        if (war->getBattleGraded() < star) war->setBattleGraded(star);
    if (zero->valueForKey("Result")->intValue() != 0) service->resetMaxStoryAddWar();
    return zero;
}

void BattlePVEScene::fightResult(engine::Dictionary* reply) {
    noteResult(reply, m_canProceed, m_warId, battleController()->getBattleSceneModel()->getBattleType() == 1);
    showCommonResultPanel(reply);
}
