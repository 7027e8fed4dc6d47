/*
 * Adds paid inspiring and reviving to the boss room and leaves the rest to BattleBossScene. A
 * press enters handelBtn, passes the checks on offer and gold, and goes out through requestPaid;
 * the matching onReceive method then takes the payment and applies the effect. The state they
 * share is the offer in m_pModel: each accepted reply rewrites it, and the next price and the
 * attack bonus are read from it. m_revivePending covers the gap between an accepted revival and
 * the delayed return to the fight.
 */
#include "battle/scenes/BattleWorldBossScene.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/BattleAssert.h"
#include "battle/rules/BattleControllerEx.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "ui/PanelText.h"

#include <cmath>

namespace {

// A plain function, so that ownSideEach can take it together with the percentage and call it for
// the armies.
void inspireArmy(ArmyController* army, float percent) {
    army->setInspire(percent);
}

// A price or payment the server names, never below 0.
int amount(int value) {
    // A payment of -5 becomes 0, so a negative figure in a reply cannot raise the player's gold.
    return value > 0 ? value : 0;
}

// The discounted price when the player's gold covers it, else -1 after the shortage tip.
int affordable(int fee) {
    // The comparison uses the discounted price, not the raw fee. At a price of 80, 79 gold gives
    // the tip and -1, while 80 gold gives 80. Callers test for below 0 because a price of 0 is a
    // valid result.
    const int price = global()->getGoldPrice(static_cast<float>(fee));
    if (player()->getGold() < price) {
        panelToast("noenoughgold");
        return -1;
    }
    return price;
}
} // namespace

BattleWorldBossScene* BattleWorldBossScene::create() {
    return engine::create<BattleWorldBossScene>(&BattleWorldBossScene::init);
}

void BattleWorldBossScene::subscribe() {
    BattleBossScene::subscribe();
    // These two messages go to the base class's own join and quit handlers, so the base's handling
    // of members serves for them too.
    listen("209", callfuncO_selector(BattleBossScene::onPushJoin));
    listen("210", callfuncO_selector(BattleBossScene::onPushQuit));
}

engine::Dictionary* BattleWorldBossScene::worldBossParam() {
    // A new dictionary on each call, so one request's parameters never carry over into another's.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(0), "WorldBoss");
    return params;
}

void BattleWorldBossScene::initBattleData(engine::Dictionary* setup) {
    BattleBossScene::initBattleData(setup);
    m_pModel->setHasInspire(true);
    m_pModel->setHasRevive(true);
    // A new set-up starts with no revival pending; a flag left over would make the revive button
    // do nothing.
    m_revivePending = false;
}

engine::Dictionary* BattleWorldBossScene::getChallengeParam() {
    return worldBossParam();
}

engine::Dictionary* BattleWorldBossScene::getFightOverParam() {
    // Extends the base's parameters instead of using worldBossParam, which would drop what the
    // base reports about the fight.
    engine::Dictionary* params = BattleBossScene::getFightOverParam();
    params->setObject(engine::Integer::create(0), "WorldBoss");
    return params;
}

void BattleWorldBossScene::refreshBattleLayer() {
    BattleBossScene::refreshBattleLayer();
    // Passes the bonus on again after the base's refresh, so the own armies have the offer's
    // current percentage without waiting for another inspire reply.
    ownSideEach(&inspireArmy, static_cast<float>(m_pModel->getInspireInfo()->getAddPercent()));
}

void BattleWorldBossScene::fightResult(engine::Dictionary* summary) {
    if (m_pRoom) m_pRoom->showBossFinishView(summary, 1);
}

bool BattleWorldBossScene::handelBtn(int tag) {
    InspireInfoModel* offer = m_pModel->getInspireInfo();
    if (tag == 14) {
        if (!offer->getCanEmbrave()) {
            BATTLE_ASSERT(false, "[BattleWorldBossScene::inspire]没有屏蔽鼓舞按钮？");
            return true;
        }
        if (affordable(offer->getNextEmbraveFee()) < 0) return true;
        requestPaid(kInspireRequest, worldBossParam(),
                    callfuncO_selector(BattleWorldBossScene::onReceiveInspire));
        return true;
    }
    if (tag == 9) {
        if (!offer->getCanRelive() && !battleController()->getHasFinish()) {
            engine::log("[BattleWorldBossScene::onEventRevive]没有屏蔽复活按钮？");
            return true;
        }
        // Between an accepted reply and onReviveStart a further press sends nothing, so one return
        // to the fight is not paid for twice.
        if (m_revivePending) return false;
        if (affordable(offer->getNextReliveFee()) < 0) return true;
        requestPaid(kReviveRequest, worldBossParam(),
                    callfuncO_selector(BattleWorldBossScene::onReceiveRevive));
        return true;
    }
    // Tags other than 14 and 9 are the base room's buttons.
    return BattleBossScene::handelBtn(tag);
}

void BattleWorldBossScene::onReceiveInspire(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!NetReply::succeeded(reply)) {
        if (dict) CommonFunc::showErrorMessage(dict);
        return;
    }
    InspireInfoModel* offer = m_pModel->getInspireInfo();
    offer->initWithDict(dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")), true);
    // Read after initWithDict, because the payment comes from this reply; before it, getPay would
    // give the previous one.
    player()->setGoldSub(amount(offer->getPay()));
    if (m_pRoom) m_pRoom->updateInspire(m_pModel.get());
    ownSideEach(&inspireArmy, static_cast<float>(offer->getAddPercent()));
}

void BattleWorldBossScene::onReceiveRevive(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    auto* body = dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey("body")) : nullptr;
    // The new offer and the payment are both in the body, so a reply without one is handled as a
    // refusal: no gold is taken and no revival starts.
    if (!NetReply::succeeded(reply) || !body) {
        if (dict) CommonFunc::showErrorMessage(dict);
        return;
    }
    InspireInfoModel* offer = m_pModel->getInspireInfo();
    offer->initWithDict(body, false);
    player()->setGoldSub(amount(offer->getPay()));
    // Set before the timer is started, so the button is blocked for the whole 0.5 s.
    m_revivePending = true;
    scheduleOnce(schedule_selector(BattleWorldBossScene::onReviveStart), 0.5f);
}

void BattleWorldBossScene::onReviveStart(float) {
    if (m_pRoom) m_pRoom->startNow(m_pModel.get());
    // Cleared even when there is no room to start, so the button does not stay blocked.
    m_revivePending = false;
}

void BattleWorldBossScene::onFuncCloseView() {
    battleController()->backCity();
}
