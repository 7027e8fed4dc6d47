#include "login/LoginRoadPort.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "login/GameController.h"
#include "login/LoginController.h"
#include "login/QuickSdkController.h"

namespace {
GameController* game() {
    return Singleton<GameController>::instance();
}
} // namespace

std::string LoginRoadPort::serverIP() {
    return game()->getServerIP();
}

unsigned short LoginRoadPort::battlePort() {
    return game()->getBattlePort();
}

std::string LoginRoadPort::serverPvpIP() {
    return game()->getServerPvpIP();
}

unsigned short LoginRoadPort::serverPvpPort() {
    return game()->getServerPvpPort();
}

std::string LoginRoadPort::token() {
    return game()->getToken();
}

engine::Node* LoginRoadPort::loginScene() {
    return game()->getLoginScene();
}

bool LoginRoadPort::reConnectPending() {
    return game()->checkReConnect();
}

void LoginRoadPort::clearReConnect() {
    game()->setReConnect(false);
}

int LoginRoadPort::restartGameFlag() {
    return game()->getRestartGameFlag();
}

void LoginRoadPort::reportConnectionError(int state, engine::Node* node) {
    game()->showSystemConnentError(state, node);
}

void LoginRoadPort::restartGame() {
    game()->reStartGame(nullptr);
}

void LoginRoadPort::showLockError(int kind, const std::string& text) {
    game()->showLockError(kind, text, nullptr);
}

bool LoginRoadPort::loginAgain() {
    engine::Node* login = game()->getLoginScene();
    if (!login || login != engine::Director::sharedDirector()->getRunningScene()) return false;
    game()->postClicked(0);
    return true;
}

void LoginRoadPort::updateRoleInfo(bool newRole) {
    Singleton<QuickSdkController>::instance()->updateRoleInfo(newRole);
}

// --- the server list -----------------------------------------------------------------------------------

void LoginRoadPort::callServelList() {
    Singleton<LoginController>::instance()->callServelList();
}
