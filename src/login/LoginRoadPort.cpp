/*
 * Forwards calls from the connections, the city and the shop to the login controllers, so those
 * callers depend on an interface and not on the controllers. Session and server questions go to
 * GameController, channel SDK steps to QuickSdkController, and the login events and the server
 * list to LoginController. The adapter keeps no copy of what it reads, so two calls in a row can
 * differ if the controller's state changes in between. loginAgain adds a check of its own, on the
 * running scene.
 */
#include "login/LoginRoadPort.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "login/AnnouncementPanel.h"
#include "login/GameController.h"
#include "login/LoginController.h"
#include "login/QuickSdkController.h"

namespace {
// Fetched anew on each call and not kept in a static or a member, since a kept pointer would
// dangle once the controller is released.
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

// The login is posted again only while the login scene is the running one; with no login scene, or
// with another scene running, nothing is posted and the result is false. True means that the click
// was posted, not that the login succeeded. Mode 0 is fixed here, while postLogin lets the caller
// choose it.
bool LoginRoadPort::loginAgain() {
    engine::Node* login = game()->getLoginScene();
    if (!login || login != engine::Director::sharedDirector()->getRunningScene()) return false;
    game()->postClicked(0);
    return true;
}

void LoginRoadPort::updateRoleInfo(bool newRole) {
    Singleton<QuickSdkController>::instance()->updateRoleInfo(newRole);
}

// --- what the city and the shop ask of the login road ---

void LoginRoadPort::registerFeatures() {
    game()->registeredModel();
}

void LoginRoadPort::changeScene() {
    game()->changeSceen(nullptr);
}

engine::Node* LoginRoadPort::makeAnnouncement(const std::string& title, const std::string& content,
                                              const std::string& button) {
    return AnnouncementPanel::create(title, content, button);
}

bool LoginRoadPort::createOrder(int position) {
    return Singleton<QuickSdkController>::instance()->CreateOrder(position);
}

void LoginRoadPort::setRestartGameFlag(int flag) {
    game()->setRestartGameFlag(flag);
}

void LoginRoadPort::initChannelSdk() {
    Singleton<QuickSdkController>::instance()->init();
}

void LoginRoadPort::minimizeReset() {
    game()->minimizeReset();
}

void LoginRoadPort::maxReset() {
    game()->maxReset();
}

void LoginRoadPort::resetCityData() {
    game()->resetCityData();
}

void LoginRoadPort::loginAccount() {
    game()->loginAccount(nullptr);
}

void LoginRoadPort::postLogin(int mode) {
    game()->postClicked(mode);
}

std::string LoginRoadPort::platNotifyUrl() {
    return game()->getPlatNotifyUrl();
}

std::string LoginRoadPort::chargeAddress() {
    return game()->getChargeAddress();
}

std::string LoginRoadPort::upResAimNumOnServer() {
    return game()->getUpResAimNumOnServer();
}

void LoginRoadPort::releaseModeToBattle() {
    game()->releaseModeToBattle();
}

void LoginRoadPort::initLoginEvents() {
    Singleton<LoginController>::instance()->initialization();
}

// --- the server list -----------------------------------------------------------------------------------

void LoginRoadPort::callServelList() {
    Singleton<LoginController>::instance()->callServelList();
}
