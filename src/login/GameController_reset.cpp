// GameController: the data reset after a return to the foreground in the city: the game-server login
// again, and its reply.
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/MainUI.h"
#include "city/NewCityLayer.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "guide/NewIndexController.h"
#include "login/GameController.h"
#include "login/LoginLayer.h"
#include "net/CitySocket.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"

void GameController::resetCityData() {
    ++m_resetCityDataCount;
    Singleton<LoadingView>::instance()->showLoading();
    Singleton<CitySocket>::instance()->login(this, callfuncO_selector(GameController::callbackResetData));
}

// The city shows the refilled state: the main interface's target tips, the map's gift boxes, the
// sign-in tabs for a qualifying account, and the guide's current step again.
void GameController::refreshCityAfterReset() {
    CityContext* city = Singleton<CityContext>::instance();
    PlayerInfo* player = ::player();
    NewIndexController* guide = ::guide();
    MainUI* mainUI = city->getMainUI();
    if (mainUI) mainUI->toRefreshTarger(player->getMissionTFlag());
    Singleton<LoadingView>::instance()->closeLoading();
    if (NewCityLayer* map = city->getCityMapLayer()) map->resetAllGiveBox();
    const bool noGuideStep = guide->getNewTaskProcessid() == 0;
    if (player->getIsOepnTargetSystemFlag() == 1 && noGuideStep && player->getLevel() >= 16)
        CityScene::showSignInTabs();
    guide->resetNewIndex(guide->getNewTaskProcessid(), guide->getNewTaskProcessidStare());
    if (guide->getNewTaskProcessid() == 0 && player->getLevel() <= 15 && mainUI)
        guide->finishdlgCallBack10(nullptr);
}

void GameController::callbackResetData(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    LanguageManager* language = texts();
    const auto restart = callfuncO_selector(GameController::reStartGame);
    if (!reply) {
        // Nothing to refill from: the restart is the way on.
        spinner->closeLoading();
        showBox(language->getLanguageByKey("serverConnectTimeOut", nullptr, nullptr), restart, nullptr,
                "reconnentBtn", 0);
        return;
    }
    CJsonPrintObject::Print(reply);
    if (NetReply::succeeded(reply)) {
        LoginLayer::saveLoginInfo(reply);
        refreshCityAfterReset();
        return;
    }
    engine::log("Login fail");
    spinner->closeLoading();
    // The connection has toasted a message meant for the player already.
    if (!CitySocket::showsRefusalOf(reply)) {
        const char* message = language->getMessageByServerMsg(
            dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")), nullptr, nullptr);
        toastText(message ? message : "");
    }
    showBox(language->getLanguageByKey("serverConnectTimeOut", nullptr, nullptr), restart, nullptr,
            "reconnentBtn", 0);
}
