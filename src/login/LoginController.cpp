/*
 * Ties the login events of the bus to the login windows and passes scene-change events on to
 * GameController. A server-list event sends the request and opens the selection window at once;
 * the reply then comes through getServelListBack and fills whatever selection window is open. The
 * methods ending in Shown run after a window has been framed and give its return button a callback
 * here. Those callbacks close the current window and open the one before it, so the way back is
 * decided in this class and not in the windows.
 */
#include "login/LoginController.h"

#include "bridge/UserInfoMgr.h"
#include "bridge/VerifyMgr.h"
#include "city/CityViewIds.h"
#include "core/base/GameEventListener.h"
#include "engine/CallFuncAction.h"
#include "engine/DelayTime.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "login/LoginViewIds.h"
#include "login/PlatformRequest.h"
#include "login/RegisteredView.h"
#include "login/SelectServerView.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

namespace {
GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}

constexpr const char* kShowSelect = "LOGIN_SHOW_SELECTSERVER_VIEW";
constexpr const char* kShowAccount = "LOGIN_SHOW_ACCOUNTLOGIN_VIEW";
constexpr const char* kShowRegistered = "LOGIN_SHOW_REGISTERED_VIEW";
constexpr const char* kChangeScene = "CHANGE_SCENE";
constexpr const char* kChangeSceneEx = "CHANGE_SCENE_EX";

// The return button of a login window calls back into the controller.
void backTo(unsigned int viewId, engine::SEL_CallFuncO back) {
    // A null callback leaves the window's return button as it is. The target is the singleton,
    // which does not depend on the window's lifetime.
    if (back) panels()->setBackFun(viewId, Singleton<LoginController>::instance(), back, nullptr);
}

void closeWindow(unsigned int viewId) {
    panels()->close(viewId);
}
} // namespace

// The helper is born with one reference, and adopt takes that one over without adding another.
LoginController::LoginController() : m_pDesk(engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

LoginController::~LoginController() {
    // Has to name each event registerEvent subscribes to, or the bus would keep a callback into a
    // destroyed controller.
    for (const char* name : {kShowSelect, kShowAccount, kShowRegistered, kChangeScene, kChangeSceneEx})
        bus()->removeEventListener(this, name);
}

void LoginController::registerEvent() {
    // Removing these first keeps a repeated call from subscribing their handlers twice.
    for (const char* name : {kShowSelect, kShowAccount, kShowRegistered})
        bus()->removeEventListener(this, name);
    bus()->addEventListener(this, callfuncO_selector(LoginController::requestServeList), kShowSelect,
                            nullptr);
    bus()->addEventListener(this, callfuncO_selector(LoginController::showAccountLoginView), kShowAccount,
                            nullptr);
    bus()->addEventListener(this, callfuncO_selector(LoginController::showRegisteredView), kShowRegistered,
                            nullptr);
    bus()->addEventListener(this, callfuncO_selector(LoginController::toChangeScene), kChangeScene, nullptr);
    bus()->addEventListener(this, callfuncO_selector(LoginController::toChangeSceneEx), kChangeSceneEx,
                            nullptr);
}

void LoginController::callServelList() {
    std::string mac = UserInfoMgr::shareUserInfoMgr()->getAndroid_ID();
    // Used only when the platform gives no Android ID; either value travels as "UserMac".
    if (mac.empty()) mac = VerifyMgr::getIdentification();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(mac), "UserMac");
    // The spinner stays up until the reply; a refusal goes to the window too, which shows it.
    m_pDesk->request(
        13053, params, callfuncO_selector(LoginController::getServelListBack),
        {.refused = callfuncO_selector(LoginController::getServelListBack), .spinner = true, .quiet = true});
    // The window opens without waiting for the list and stays unfilled until getServelListBack
    // delivers it.
    panels()->open(ViewIds::kSelectServer);
}

void LoginController::selectServerShown() {
    backTo(ViewIds::kSelectServer, callfuncO_selector(LoginController::callBackFun));
}

void LoginController::getServelListBack(engine::Object* reply) {
    showSelectServerView(dynamic_cast<engine::Dictionary*>(reply));
}

// Shared by the socket reply and the HTTP reply. The cast finds no window if the player has
// already left the selection, and the list is then dropped. From getServelListBack the reply can
// be null, and it goes to setInfo as it is.
void LoginController::showSelectServerView(engine::Dictionary* reply) {
    auto* window = dynamic_cast<SelectServerView*>(panels()->getPanelById(ViewIds::kSelectServer));
    if (!window) return;
    window->setInfo(reply);
    Singleton<LoadingView>::instance()->closeLoading();
}

// The return button of the server list leads to the main menu.
void LoginController::callBackFun(engine::Object*) {
    closeWindow(ViewIds::kSelectServer);
    panels()->open(ViewIds::kGameMainMenu);
}

void LoginController::showAccountLoginView(engine::Object*) {
    panels()->open(ViewIds::kAccountLogin);
}

void LoginController::accountLoginShown() {
    // While GameController reports a lock, the return button gets no road from here back to the
    // server list.
    if (!Singleton<GameController>::instance()->isLock())
        backTo(ViewIds::kAccountLogin, callfuncO_selector(LoginController::backShowSelectServerView));
}

void LoginController::showRegisteredView(engine::Object* event) {
    panels()->open(ViewIds::kRegistered, {.obj = event});
}

// An Integer 1 as the event means the form was opened from the server list: its return button
// leads back there and binding is off. Any other value, another type or null means it came from
// the account window, so the button returns to that and binding is on.
void LoginController::registeredShown(BaseView* panel, engine::Object* event) {
    auto* view = dynamic_cast<RegisteredView*>(panel);
    if (!view) return;
    auto* mode = dynamic_cast<engine::Integer*>(event);
    const bool fromServerList = mode && mode->getValue() == 1;
    backTo(ViewIds::kRegistered, fromServerList
                                     ? callfuncO_selector(LoginController::backShowSelectServerView)
                                     : callfuncO_selector(LoginController::backShowAccountLoginView));
    view->createEditBox();
    view->setBingding(!fromServerList);
}

// Serves the return buttons of both windows, so it closes both whichever one was open, then asks
// for a fresh list instead of reusing the old one.
void LoginController::backShowSelectServerView(engine::Object*) {
    closeWindow(ViewIds::kAccountLogin);
    closeWindow(ViewIds::kRegistered);
    requestServeList(nullptr);
}

void LoginController::backShowAccountLoginView(engine::Object*) {
    // Marked before the account window opens, so that code run by the opening already sees the
    // switch.
    Singleton<GameController>::instance()->setFormSwitch(true);
    closeWindow(ViewIds::kRegistered);
    showAccountLoginView(nullptr);
}

void LoginController::toChangeScene(engine::Object* params) {
    // Parameters that are not a dictionary arrive as null.
    Singleton<GameController>::instance()->changeSceen(dynamic_cast<engine::Dictionary*>(params));
}

void LoginController::toChangeSceneEx(engine::Object*) {
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (!scene) return;
    // The wait is an action of the scene running now, so it is tied to that scene staying on
    // stage. Without a running scene the event is dropped.
    scene->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChangeSceneDelay),
        engine::CallFuncAction::create(this, callfunc_selector(LoginController::depayChangeScene)), nullptr));
}

void LoginController::depayChangeScene() {
    Singleton<GameController>::instance()->changeSceenEx();
}

void LoginController::servelListBack(engine::Node*, engine::HttpResponse* response) {
    engine::Dictionary* reply =
        PlatformRequest::receive(response, false, "LoginUI.SelectServer", "Http Test, dump data: ");
    // An unreadable reply leaves the window untouched, unlike the socket road, which hands a null
    // on.
    if (reply) showSelectServerView(reply);
}
