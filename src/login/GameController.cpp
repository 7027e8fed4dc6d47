#include "login/GameController.h"

#include "bridge/AndroidGameController.h"
#include "city/EffectLayer.h"
#include "config/BuildCfgListModel.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "login/QuickLoginView.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"

GameController::GameController() : m_pDelegate(std::make_unique<AndroidGameController>()) {}

GameController::~GameController() = default;

const char* GameController::connentErrorTextKey(int state) {
    switch (state) {
    case 1:
        return "connentErroeLabel";
    case 2:
        return "serverDisconnect";
    case 3:
        return "systemLoginBan";
    case 4:
        return "repeatLogin";
    case 5:
        return "close";
    case 6:
        return "battleConnentErroeLabel";
    case 7:
        return "serverConnectTimeOut";
    case 10:
        return "withoutNetwork";
    default:
        return "connentErroeLabel";
    }
}

void GameController::showSystemConnentError(int state, engine::Node* node) {
    // Both connections first: nothing may arrive for a screen that is about to restart.
    Singleton<CitySocket>::instance()->stopAllAction();
    CAsyncSocket* battle = CAsyncSocket::GetInstance();
    battle->Disconnect();
    battle->OnConnectFail();
    battle->removeAllCallBack();

    if (state == 1) Singleton<Global>::instance()->setNetState(Global::kNetOk);
    m_lastError = state;
    m_lastErrorText = connentErrorTextKey(state);
    ++m_errorCount;
    engine::log("GameController::showSystemConnentError %d %s%s", state, m_lastErrorText.c_str(),
                node ? " (on the given node)" : "");
}

ConnectionHooks::Login GameController::connectionHooks() {
    ConnectionHooks::Login login;
    login.serverIP = [] { return instance()->getServerIP(); };
    login.battlePort = [] { return instance()->getBattlePort(); };
    login.serverPvpIP = [] { return instance()->getServerPvpIP(); };
    login.serverPvpPort = [] { return instance()->getServerPvpPort(); };
    login.token = [] { return instance()->getToken(); };
    login.loginScene = [] { return instance()->getLoginScene(); };
    login.reConnectPending = [] { return instance()->checkReConnect(); };
    login.clearReConnect = [] { instance()->setReConnect(false); };
    login.restartGameFlag = [] { return instance()->getRestartGameFlag(); };
    login.connectionError = [](int state, engine::Node* node) {
        instance()->showSystemConnentError(state, node);
    };
    return login;
}

void GameController::releaseMode() {
    Singleton<BuildCfgListModel>::releaseInstance();
}

void GameController::releaseModeToBattle() {}

void GameController::welcomeToGameSelect() {
    Singleton<MusicController>::instance()->playBackgroundMusic(1, true);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (!scene) {
        engine::log("GameController::welcomeToGameSelect: no running scene");
        return;
    }
    if (EffectLayer* top = EffectLayer::create()) {
        top->setTouchEnabled(false);
        scene->addChild(top);
        Singleton<Global>::instance()->setTopLayer(top);
    }
    if (QuickLoginView* view = QuickLoginView::create()) scene->addChild(view);
}

void GameController::minimizeReset() {
    m_bReConnect = false;
}

void GameController::maxReset() {
    engine::Director* director = engine::Director::sharedDirector();
    director->getScheduler()->setTimeScale(1.0f);
    if (!director->isRunningSceneTransition()) Singleton<SystemGlobal>::instance()->reStartGame();
}

void GameController::resetCityData() {
    ++m_resetCityDataCount;
}

void GameController::loginAccount(engine::Object*) {
    ++m_loginAccountCount;
}
