// The city's battle entries: each sends one request and, on a flag-1 reply, hands the reply to the
// scene switch (CloudScene, TransitionScene) or opens the battle report.
#include "arena/ArenaViewIds.h"
#include "arena/BattleReportControl.h"
#include "battle/model/CorpsModel.h"
#include "city/CityScene.h"
#include "city/CityViewIds.h"
#include "core/scenes/CloudScene.h"
#include "core/scenes/TransitionScene.h"
#include "core/scenes/cityLeaveState.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

namespace {
engine::Dictionary* asReply(engine::Object* o) {
    return dynamic_cast<engine::Dictionary*>(o);
}

// Only "flag" 1 is success; anything else (2 is the server's refusal, a missing flag, no reply) is
// logged and goes no further.
bool accepted(engine::Dictionary* reply, const char* what) {
    if (NetReply::succeeded(reply)) return true;
    engine::log("CityScene: %s refused (flag %d)", what, NetReply::flagOf(reply));
    return false;
}

void closeLoading() {
    Singleton<LoadingView>::instance()->closeLoading();
}

// A battle through the cloud scene from an accepted reply; the spinner is closed in every case.
void toCloudAndCloseLoading(engine::Object* reply, BattleServiceSceneType type, const char* what) {
    if (accepted(asReply(reply), what)) CloudScene::transToCloudScene(type, asReply(reply), true);
    closeLoading();
}

void toTransition(engine::Object* data, engine::SEL_CallFuncO selector) {
    TransitionScene* scene = TransitionScene::create();
    if (!scene) return;
    scene->setData(data);
    scene->setSelector(selector);
    scene->changeSceen(nullptr, CityScene::kCloudFight, kCityLeaveBattle);
}
} // namespace

void CityScene::loginDefenseScene(engine::Object*) {
    enterDefenseScene(nullptr);
}

void CityScene::enterDefenseScene(engine::Object*) {
    m_pDesk->request(kDefenceInfoRequest, nullptr, callfuncO_selector(CityScene::onGetDEFinfo),
                     {.refused = callfuncO_selector(CityScene::onRefused), .quiet = true});
}

void CityScene::onRefused(engine::Object* reply) {
    accepted(asReply(reply), "game-server request");
}

void CityScene::onGetDEFinfo(engine::Object* reply) {
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    toTransition(reply, callfuncO_selector(TransitionScene::defCallBack));
}

void CityScene::enterBattlePVCScene(engine::Object* params) {
    auto* dict = asReply(params);
    // As the battle login's handler the parameters are its reply: a refused login sends nothing.
    if (dict && dict->objectForKey("flag") && !accepted(dict, "battle login")) {
        closeLoading();
        return;
    }
    CAsyncSocket::GetInstance()->sendWithType(kPvcRequest, this, callfuncO_selector(CityScene::onGetPVCinfo),
                                              dict, nullptr);
}

void CityScene::onGetPVCinfo(engine::Object* reply) {
    engine::RefPtr<CityScene> hold(this);
    toCloudAndCloseLoading(reply, kBattleServiceScenePVC, "player-versus-city battle");
}

void CityScene::loginBattlePVCScene(engine::Object*) {
    // The spinner turns until the login ends; a battle server out of reach takes the caller's down at once.
    if (!m_pDesk->battleLogin(callfuncO_selector(CityScene::enterBattlePVCScene), {.spinner = true}))
        closeLoading();
}

void CityScene::enterBattleCorpsScene(engine::Object* loginReply) {
    if (!accepted(asReply(loginReply), "battle login")) return;
    // The boss room holds the spinner until its reply or its time-out; a late room is still entered.
    m_pDesk->request(
        kCorpsRequest, nullptr, callfuncO_selector(CityScene::onGetCorpsinfo),
        {.refused = callfuncO_selector(CityScene::onGetCorpsinfo), .spinner = true, .battle = true});
}

void CityScene::onGetCorpsinfo(engine::Object* reply) {
    engine::RefPtr<CityScene> hold(this);
    if (NetReply::succeeded(reply) && !CorpsModel::carriesBoss(asReply(reply))) {
        // A room without its boss cannot be fought: the player stays in the city.
        engine::log("legion boss battle: the room came without its boss");
        panelToast("bossRoomNoBoss");
        return;
    }
    if (accepted(asReply(reply), "legion boss battle"))
        CloudScene::transToCloudScene(kBattleServiceSceneLegionBoss, asReply(reply), true);
}

void CityScene::loginBattleReport(engine::Object*) {
    if (!m_pDesk->battleLogin(callfuncO_selector(CityScene::enterBattleReport), {.spinner = true}))
        closeLoading();
}

void CityScene::enterBattleReport(engine::Object* loginReply) {
    if (loginReply && !accepted(asReply(loginReply), "battle login")) return;
    m_pDesk->request(kBattleReportRequest, nullptr, callfuncO_selector(CityScene::onGetBRinfo),
                     {.refused = callfuncO_selector(CityScene::onRefused), .quiet = true});
}

void CityScene::onGetBRinfo(engine::Object* reply) {
    engine::Dictionary* dict = asReply(reply);
    if (!dict) return;
    Singleton<BattleReportControl>::instance()->getBattleReportFromService(dict);
    panels()->open(ViewIds::kBattleReport);
}

void CityScene::loginBattlePVPScene(int arenaType) {
    CAsyncSocket::GetInstance()->loginPVP(this, callfuncO_selector(CityScene::enterBattlePVPScene),
                                          arenaType);
}

void CityScene::enterBattlePVPScene(engine::Object* loginReply) {
    engine::Dictionary* reply = asReply(loginReply);
    if (!accepted(reply, "player-versus-player login")) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(NetReply::dataInt(reply)), "ArenaType");
    CAsyncSocket::GetInstance()->sendWithType(kPvpRequest, this, callfuncO_selector(CityScene::onGetPVPinfo),
                                              params, nullptr);
}

void CityScene::onGetPVPinfo(engine::Object* reply) {
    if (!accepted(asReply(reply), "player-versus-player match")) return;
    m_bAwaitingPvpBroadcast = true;
    CAsyncSocket::GetInstance()->setDelegate(this);
}

void CityScene::onGetPVGinfo(engine::Object* reply) {
    if (!accepted(asReply(reply), "rank fight")) return;
    CloudScene::transToCloudScene(kBattleServiceScenePVG, asReply(reply), true);
}

void CityScene::broadcastCallBack(int type, engine::Object* data) {
    if (type != kPvpBroadcast) return;
    if (!m_bAwaitingPvpBroadcast) {
        engine::log("CityScene: battle broadcast without an accepted match, ignored");
        return;
    }
    m_bAwaitingPvpBroadcast = false;
    toTransition(data, callfuncO_selector(TransitionScene::pvpCallBack));
}
