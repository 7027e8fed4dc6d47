#include "login/GameController.h"

#include "config/BuildCfgListModel.h"
#include "core/Global.h"
#include "engine/Log.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"

void GameController::releaseMode() {
    Singleton<BuildCfgListModel>::releaseInstance();
}

void GameController::releaseModeToBattle() {}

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
