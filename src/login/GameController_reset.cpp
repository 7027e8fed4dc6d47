// GameController: the data reset after a return to the foreground in the city: the game-server login
// again, and its reply.
#include "core/Global.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "login/LoginLayer.h"
#include "net/CitySocket.h"
#include "net/base/CJsonPrintObject.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"

void GameController::resetCityData() {
    ++m_resetCityDataCount;
    Singleton<LoadingView>::instance()->showLoading();
    Singleton<CitySocket>::instance()->login(this, callfuncO_selector(GameController::callbackResetData));
}

void GameController::callbackResetData(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    LoadingView* spinner = Singleton<LoadingView>::instance();
    LanguageManager* language = Singleton<LanguageManager>::instance();
    const auto restart = callfuncO_selector(GameController::reStartGame);
    if (!reply) {
        // Nothing to refill from: the restart is the way on.
        spinner->closeLoading();
        showBox(language->getLanguageByKey("serverConnectTimeOut", nullptr, nullptr), restart, nullptr,
                "reconnentBtn", 0);
        return;
    }
    CJsonPrintObject::Print(reply);
    if (reply->valueForKey("flag")->intValue() == 1) {
        LoginLayer::saveLoginInfo(reply);
        spinner->closeLoading();
        return;
    }
    engine::log("Login fail");
    spinner->closeLoading();
    const char* message = language->getMessageByServerMsg(
        dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")), nullptr, nullptr);
    CustomTip::showTip(message ? message : "", Singleton<Global>::instance()->getScreenCenter(), 0.2f, 0);
    showBox(language->getLanguageByKey("serverConnectTimeOut", nullptr, nullptr), restart, nullptr,
            "reconnentBtn", 0);
}
