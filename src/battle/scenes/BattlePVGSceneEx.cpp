/*
 * Fights another player's army from the set-up to the result panel. One "UserInfo" fills both the
 * right player and m_pTarget, which the fight UI shows. "CanProceed" is read at set-up, kept
 * through the fight and written into the reply before the panel receives it.
 */
#include "battle/scenes/BattlePVGSceneEx.h"

#include "battle/hud/NormalFightUI.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

BattlePVGSceneEx* BattlePVGSceneEx::create() {
    return engine::create<BattlePVGSceneEx>(&BattlePVGSceneEx::init);
}

BattlePVGSceneEx::BattlePVGSceneEx()
    : m_pTarget(engine::RefPtr<TargetUserInfo>::adopt(new TargetUserInfo())) {}

void BattlePVGSceneEx::initBattleData(engine::Dictionary* setup) {
    m_canProceed = ReplyNumber::intOf(setup, "CanProceed");
    auto* user = setup ? dynamic_cast<engine::Dictionary*>(setup->objectForKey("UserInfo")) : nullptr;
    // Stands in for a missing "UserInfo", so both objects are still initialised.
    engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
    battleController()->getRightPlayer()->initWithUserInfo(user ? user : none.get());
    m_pTarget->initWithUserInfo(user ? user : none.get());
}

void BattlePVGSceneEx::fightPrepareToStart() {
    if (NormalFightUI* hud = addFightUI()) hud->initWithTarget(m_pTarget.get());
    startWithCountDown(180);
}

void BattlePVGSceneEx::fightEnd() {
    // Only the current battle may send its verification.
    if (isCurrentBattle()) battleController()->getNetworkManage()->sendFinalVerification();
}

void BattlePVGSceneEx::fightResult(engine::Dictionary* reply) {
    auto* body = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
    // A reply without this entry goes to the panel unchanged.
    if (auto* zero = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("0")) : nullptr)
        zero->setObject(engine::String::createWithFormat("%d", m_canProceed), "CanProceed");
    showCommonResultPanel(reply);
}
