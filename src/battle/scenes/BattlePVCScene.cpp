/*
 * Fights another player's city and handles the buttons that search again, leave or start. One
 * "UserInfo" fills both the right player and m_pTarget, which the fight UI shows. A button's
 * request is answered in its own callback: a found target leads on to a new scene through
 * CloudScene, while a start reply adds its data to this battle and starts the clock here.
 */
#include "battle/scenes/BattlePVCScene.h"

#include "battle/hud/BattleCustomTip.h"
#include "battle/hud/NormalFightUI.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/view/BattleMapLayerEx.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/scenes/CloudScene.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/BaseView.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"

namespace {

// One price step: levels up to and including upTo pay this much copper.
struct CostRow {
    int upTo, copper;
};
// The rows must stay in rising order of upTo, because the first row that fits is taken.
constexpr CostRow kCosts[] = {{10, 300},  {20, 500},  {30, 800}, {40, 1000},
                              {50, 2000}, {55, 3000}, {60, 4000}};
constexpr int kTopCost = 5000;
} // namespace

BattlePVCScene* BattlePVCScene::create() {
    return engine::create<BattlePVCScene>(&BattlePVCScene::init);
}

BattlePVCScene::BattlePVCScene() : m_pTarget(engine::RefPtr<TargetUserInfo>::adopt(new TargetUserInfo())) {}

// Level 10 pays 300, level 11 falls to the second row and pays 500, and level 61 passes every row
// and pays kTopCost. A level of 0 or below matches the first row.
int BattlePVCScene::getSearchCostByLevel(int level) {
    for (const CostRow& row : kCosts)
        if (level <= row.upTo) return row.copper;
    return kTopCost;
}

void BattlePVCScene::initBattleData(engine::Dictionary* setup) {
    auto* user = setup ? dynamic_cast<engine::Dictionary*>(setup->objectForKey("UserInfo")) : nullptr;
    // One empty dictionary, held for the whole method, serves both calls below when "UserInfo" is
    // missing or of another type.
    engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
    battleController()->getRightPlayer()->initWithUserInfo(user ? user : none.get());
    m_pTarget->initWithUserInfo(user ? user : none.get());
    m_canFind = ReplyNumber::intOf(setup, "CanFind") == 1;
    // The cost is fixed here from the player's level at set-up; handelBtn compares this stored
    // value and does not work it out again.
    m_searchCost = static_cast<float>(getSearchCostByLevel(player()->getLevel()));
}

void BattlePVCScene::fightPrepareToStart() {
    if (NormalFightUI* hud = addFightUI()) hud->initWithTarget(m_pTarget.get());
    // Only a BattleMapLayerEx is scaled; with another kind of layer, or none, the step is skipped.
    if (auto* map = dynamic_cast<BattleMapLayerEx*>(getMapLayer())) map->setScale(map->getBestScale());
    moveCameraToCenter();
    startWithCountDown(180);
}

void BattlePVCScene::fightEnd() {
    // A scene that is no longer the current battle must not send a verification.
    if (isCurrentBattle()) battleController()->getNetworkManage()->sendFinalVerification();
}

void BattlePVCScene::fightResult(engine::Dictionary* reply) {
    showCommonResultPanel(reply);
}

bool BattlePVCScene::handelBtn(int tag) {
    switch (tag) {
    case 5: {
        // Copper equal to the cost is enough: at a cost of 500, a player with 500 searches and one
        // with 499 gets the tip. The tap counts as handled either way.
        if (m_searchCost > static_cast<float>(player()->getCopper())) {
            BattleCustomTip::showTip(panelText("unEnoughCopperToSearch").c_str(), global()->getScreenCenter(),
                                     0.2f, 0);
            return true;
        }
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(1), "find");
        CAsyncSocket::GetInstance()->sendWithType(
            kSearchRequest, this, callfuncO_selector(BattlePVCScene::onReceiveSearchTarget), params, nullptr);
        Singleton<LoadingView>::instance()->showLoading();
        // The timer takes the loading view down if no reply comes; onReceiveSearchTarget cancels
        // it.
        scheduleOnce(schedule_selector(BattlePVCScene::onSearchTimeout), BaseView::requestTimeout());
        return true;
    }
    case 6:
        battleController()->backCity();
        return true;
    case 7:
        CAsyncSocket::GetInstance()->sendWithType(
            kStartRequest, this, callfuncO_selector(BattlePVCScene::onReceiveStartFight), nullptr, nullptr);
        return true;
    default:
        return false;
    }
}

void BattlePVCScene::onReceiveSearchTarget(engine::Object* reply) {
    // The timer and the loading view are cleared before the reply is judged, so a refusal releases
    // the screen too and the timer cannot fire later and close the loading view of another
    // request.
    unschedule(schedule_selector(BattlePVCScene::onSearchTimeout));
    Singleton<LoadingView>::instance()->closeLoading();
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!NetReply::succeeded(reply)) {
        // A reply that is no dictionary carries no message to show, so it ends here silently.
        if (dict) CommonFunc::showErrorMessage(dict);
        return;
    }
    CloudScene::transToCloudScene(kBattleServiceScenePVC, dict, true);
}

void BattlePVCScene::onSearchTimeout(float) {
    engine::log("BattlePVCScene: the search had no answer in time");
    Singleton<LoadingView>::instance()->closeLoading();
}

void BattlePVCScene::onReceiveStartFight(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!NetReply::succeeded(reply)) {
        engine::log("匹配失败");
        if (dict) CommonFunc::showErrorMessage(dict);
        return;
    }
    auto* body = dynamic_cast<engine::Dictionary*>(dict->objectForKey("body"));
    // A reply without "body" still starts the fight, with an empty dictionary as the addition.
    battleController()->insertAdditionInfo(body ? body : engine::Dictionary::create());
    // The layer is rebuilt after the insertion so that it is drawn from the extended data.
    refreshBattleLayer();
    startWithCountDown(180);
}
