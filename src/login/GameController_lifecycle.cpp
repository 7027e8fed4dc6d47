// GameController's lifecycle: bus answers, restart, and the release and rebuild of the feature
// singletons around scene changes.
#include "academy/AcademyController.h"
#include "activities/UpdatePacksTime.h"
#include "arena/BattleReportControl.h"
#include "barracks/BarracksController.h"
#include "battle/scenes/BattleGlobal.h"
#include "bridge/GameControllerDelegate.h"
#include "buildings/InteriorBonusController.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/CityContext.h"
#include "config/BuildCfgListModel.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "core/scenes/CloubGone.h"
#include "core/scenes/CloudScene.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "friends/FriendController.h"
#include "generals/GeneralsInfoControl.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/BackPackController.h"
#include "inventory/BackPackControllerNew.h"
#include "legion/LegionController.h"
#include "login/GameController.h"
#include "login/LoginController.h"
#include "login/LoginLayer.h"
#include "login/QuickSdkNotifier.h"
#include "mail/MailController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "platform/QuickSdk.h"
#include "tower/MushoudenController.h"
#include "ui/LoadingView.h"

namespace {
// Moves the client between login, city and battle by tearing down and rebuilding the feature
// singletons. Events arrive over the bus that initialization subscribes to; platform events lead
// to postClicked or to reStartGame. The scene-changing methods first release singletons through
// one of two ordered tables or drop the battle connection, then hand control to a LoginLayer or to
// the city socket, whose reply ends in onUserLogin. m_bSceneChanging keeps a second scene change
// from starting while one is under way, and registeredModel sets the controllers up again after a
// release.
GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}
engine::Director* director() {
    return engine::Director::sharedDirector();
}
CitySocket* city() {
    return Singleton<CitySocket>::instance();
}

// The feature singletons in the orders their releases run.
using Release = void (*)();
// Turns a singleton type into a plain function pointer, so releases of unrelated types can share
// one table and run in a simple loop.
template <class T> constexpr Release releaseOf() {
    return &Singleton<T>::releaseInstance;
}
// Has the Release signature so that it can stand inside the tables and run at a fixed point
// between two releases.
void clearTimerCallbacks() {
    Singleton<TimerManager>::instance()->clearCallBack();
}

// Used by releaseMode, from top to bottom. The timer callbacks are cleared after the first seven
// controllers are gone and before the list models go. ChatGlobal is not in the table, so
// reLoginGame releases it separately.
const Release kReleaseMode[] = {
    releaseOf<BarracksController>(),    releaseOf<AcademyController>(),
    releaseOf<LegionController>(),      releaseOf<InteriorBonusController>(),
    releaseOf<MailController>(),        releaseOf<FriendController>(),
    releaseOf<BackPackController>(),    &clearTimerCallbacks,
    releaseOf<BuildListModel>(),        releaseOf<BattleReportControl>(),
    releaseOf<GeneralListModel>(),      releaseOf<EquipListModel>(),
    releaseOf<BackPackControllerNew>(), releaseOf<BattleGlobal>(),
    releaseOf<BackPackModelList>(),     releaseOf<BuildCfgListModel>(),
    releaseOf<MushoudenController>(),
};

// Used on the way to battle. Compared with kReleaseMode it leaves BarracksController,
// BattleGlobal, BackPackModelList and BuildCfgListModel alive, and it releases TaskIndexController
// as well. BattleReportControl goes after the general and equipment lists here, not before them.
const Release kReleaseModeToBattle[] = {
    releaseOf<AcademyController>(),
    releaseOf<LegionController>(),
    releaseOf<InteriorBonusController>(),
    releaseOf<MailController>(),
    releaseOf<FriendController>(),
    releaseOf<BackPackController>(),
    &clearTimerCallbacks,
    releaseOf<BuildListModel>(),
    releaseOf<GeneralListModel>(),
    releaseOf<EquipListModel>(),
    releaseOf<BattleReportControl>(),
    releaseOf<BackPackControllerNew>(),
    releaseOf<MushoudenController>(),
    releaseOf<TaskIndexController>(),
};

void chatChangeSceneBefore() {
    // Asking hasInstance first avoids creating a ChatGlobal merely to tell it that the scene is
    // changing.
    if (!Singleton<ChatGlobal>::hasInstance()) return;
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController())
        chat->changeSceneBefore();
}

// The callbacks are removed last, so this function leaves them registered while OnConnectFail
// runs. Swapping the calls would change who hears of the failure.
void disconnectBattle() {
    CAsyncSocket* battle = CAsyncSocket::GetInstance();
    battle->Disconnect();
    battle->OnConnectFail();
    battle->removeAllCallBack();
}

// The platform SDK's events: removed first, so a second initialization adds each once.
struct Subscription {
    const char* name;
    engine::SEL_CallFuncO handler;
    // Read by initialization alone; the destructor removes every entry whatever this says.
    bool replaced;
};
const Subscription kSubscriptions[] = {
    {"114", callfuncO_selector(GameController::lockPlayer), false},
    {"117", callfuncO_selector(GameController::dropOut), false},
    {"99", callfuncO_selector(GameController::clenCache), false},
    {"ACCOUNT_BEFORE_LOADING", callfuncO_selector(GameController::openAccountByEvent), true},
    {"REGIST_BEFORE_LOADING", callfuncO_selector(GameController::openRegistByEvent), true},
    {"FIRST_BEFORE_LOADING", callfuncO_selector(GameController::openFirstViewByEvent), true},
    {"PP_LOGIN_SUCCESS", callfuncO_selector(GameController::validationTokenKey), true},
    {"PP_UPADTES_COMPLETE", callfuncO_selector(GameController::finshppInit), true},
    {"PP_LOG_OFF", callfuncO_selector(GameController::reStartGame), true},
};
} // namespace

// The bus is given this object's address, so the names have to be removed before the object goes.
// The two scene-change names are listed apart because kSubscriptions does not hold them.
GameController::~GameController() {
    for (const Subscription& s : kSubscriptions)
        bus()->removeEventListener(this, s.name);
    for (const char* name : {"CHANGE_SCENE", "CHANGE_SCENE_EX"})
        bus()->removeEventListener(this, name);
    Singleton<ChatGlobal>::releaseInstance();
}

void GameController::initialization() {
    for (const Subscription& s : kSubscriptions) {
        if (s.replaced) bus()->removeEventListener(this, s.name);
        bus()->addEventListener(this, s.handler, s.name, nullptr);
    }
    // Kept for the process, as the SDK keeps it; QuickSdkNotifier::Init replaces it at launch.
    static InitNotifierImpl initNotifier;
    platform::QuickSdk::shared()->setInitNotifier(&initNotifier);
}

// Loads the preload list one image at a time by naming itself as the completion callback. With
// three paths, the calls at m_Key 0, 1 and 2 each start a load, and the call at 3 only logs and
// ends the chain.
void GameController::addImageAsync(engine::Object*) {
    engine::log("LoginLayer::addImageAsync m_Key == %d", m_Key);
    if (m_Key >= static_cast<int>(m_vecPreloadImages.size())) {
        engine::log("LoginLayer::addImageAsync 131313131313 m_Key == %d", m_Key);
        return;
    }
    // The path is taken and the index advanced before the request, so a callback that comes at
    // once already sees the next index.
    const std::string path = m_vecPreloadImages[static_cast<std::size_t>(m_Key)];
    ++m_Key;
    engine::TextureCache::sharedTextureCache()->addImageAsync(
        path, this, callfuncO_selector(GameController::addImageAsync));
}

void GameController::lockPlayer(engine::Object* push) {
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    // A push that is no dictionary, or one without a "body" dictionary, leaves body null, and the
    // lock error is still shown with whatever number intOf yields for it.
    auto* body = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
    const int type = ReplyNumber::intOf(body, "type");
    showLockError(type, "", nullptr);
}

void GameController::dropOut(engine::Object*) {
    showSystemConnentError(4, nullptr);
}

void GameController::validationTokenKey(engine::Object* token) {
    // Accepts one token per run: repeated login events are ignored until reStartGame clears the
    // flag. Without this, each repeat would post another login.
    if (m_bTokenValidated) return;
    m_bTokenValidated = true;
    Singleton<LoadingView>::instance()->showLoading();
    m_bTokenLoginStarted = true;
    auto* text = dynamic_cast<engine::String*>(token);
    // An object that is not a string gives an empty token, and the login is posted all the same.
    m_strToken = text ? text->getString() : std::string();
    postClicked(1);
}

// Marks the account view as shown along with the finished initialization, so callShowAccount has
// nothing left to do until a restart clears the first flag.
void GameController::finshppInit(engine::Object*) {
    m_bAccountShown = true;
    m_bPlatformInitDone = true;
}

// Has an effect only in the state reStartGame leaves behind: initialization done, account not yet
// shown.
void GameController::callShowAccount() {
    if (!m_bAccountShown && m_bPlatformInitDone) m_bAccountShown = true;
}

// Clearing the two token flags lets validationTokenKey accept a new login, while
// m_bPlatformInitDone is set because the platform stays initialized across a restart. Connections
// are cut before the layers are reset.
void GameController::reStartGame(engine::Object*) {
    m_bAccountShown = false;
    m_bTokenValidated = false;
    m_bTokenLoginStarted = false;
    m_bPlatformInitDone = true;
    cutConnections();
    // The restart ends whatever kept the top layer swallowing: its touch goes off, and the layer is
    // forgotten with the others (the next one starts clear).
    if (engine::Layer* top = ::global()->getTopLayer()) top->setTouchEnabled(false);
    Singleton<CityContext>::instance()->initLayer();
    Singleton<SystemGlobal>::instance()->reStartGame();
}

// The counterpart of releaseMode for the controllers that need setting up. The list models in the
// release tables have no call here, while LoginController and ChatGlobal are set up here although
// neither table releases them.
void GameController::registeredModel() {
    Singleton<BarracksController>::instance()->init();
    GeneralsInfoControl::instance()->registerReload();
    Singleton<AcademyController>::instance()->initialization();
    Singleton<LegionController>::instance()->initialization();
    Singleton<InteriorBonusController>::instance()->initialization();
    Singleton<MailController>::instance()->initialization();
    Singleton<FriendController>::instance()->init();
    Singleton<BackPackController>::instance()->init();
    Singleton<LoginController>::instance()->initialization();
    Singleton<ChatGlobal>::instance()->init();
    Singleton<BackPackControllerNew>::instance()->init();
}

// Full release, used before a new login and by changeSceen. The city socket's callbacks are
// dropped before the loop, so that socket holds none into controllers about to be destroyed.
void GameController::releaseMode() {
    m_bReLoginState = false;
    Singleton<CityContext>::instance()->initLayer();
    city()->removeAllCallBack();
    for (Release release : kReleaseMode)
        release();
}

// Unlike releaseMode, this leaves the city socket's callbacks and m_bReLoginState alone, and it
// tells the chat of the change before the releases begin.
void GameController::releaseModeToBattle() {
    Singleton<CityContext>::instance()->initLayer();
    chatChangeSceneBefore();
    for (Release release : kReleaseModeToBattle)
        release();
}

void GameController::reLoginGame(engine::Dictionary* server) {
    // The releases below may drop the last other reference to the dictionary, which loginGame
    // still needs at the end.
    engine::RefPtr<engine::Dictionary> hold(server);
    releaseMode();
    Singleton<ChatGlobal>::releaseInstance();
    Singleton<BattleGlobal>::releaseInstance();
    LoginLayer* scene = LoginLayer::scene(false, true);
    // By now the singletons are already released; without a new scene the running one simply
    // stays.
    if (!scene) return;
    director()->replaceScene(scene);
    setLoginScene(scene);
    scene->loginGame(server);
}

void GameController::loginGame(bool first) {
    if (LoginLayer* scene = LoginLayer::scene(first, false)) director()->replaceScene(scene);
}

void GameController::changeSceen(engine::Dictionary* params) {
    engine::RefPtr<engine::Dictionary> hold(params);
    // Comes before the guard, so normal speed is restored even when the change itself is refused
    // as a repeat.
    director()->getScheduler()->setTimeScale(1.0f);
    if (m_bSceneChanging) return;
    // Cleared again in this method only when no scene could be made; after a successful hand-over
    // it is still set when changeScene is called.
    m_bSceneChanging = true;
    releaseMode();
    disconnectBattle();
    chatChangeSceneBefore();
    global()->setAcceptPush(false);
    LoginLayer* scene = LoginLayer::scene(false, true);
    if (!scene) {
        m_bSceneChanging = false;
        return;
    }
    // Unlike reLoginGame, this method does not give the scene to the director, so a member keeps
    // it for the rest of the change.
    m_heldLoginScene = scene;
    if (engine::Node* root = scene->getChildByTag(LoginLayer::kLoadingRootTag)) {
        root->setVisible(false);
        root->removeFromParentAndCleanup(true);
    }
    setLoginScene(scene);
    scene->changeScene(params);
}

// A lighter change than changeSceen: no release table runs and no LoginLayer is built here.
void GameController::changeSceenEx() {
    director()->getScheduler()->setTimeScale(1.0f);
    if (m_bSceneChanging) return;
    m_bSceneChanging = true;
    disconnectBattle();
    chatChangeSceneBefore();
    global()->setAcceptPush(false);
    Singleton<UpdatePacksTime>::instance()->starTime();
    if (city()->checkConnect())
        city()->changeScene(this, callfuncO_selector(GameController::onUserLogin), nullptr);
    postClicked(1);
}

void GameController::onUserLogin(engine::Object* reply) {
    auto* message = dynamic_cast<engine::Dictionary*>(reply);
    LoginLayer::loginEx(message);
    // Only a successful reply leads into the city; loginEx has shown what refused it.
    if (NetReply::succeeded(message)) CloudScene::transToCloudScene(kBattleServiceSceneCity, message, false);
    // Cleared for a refused or unreadable reply too, otherwise one failed change would block all
    // later ones.
    m_bSceneChanging = false;
}

void GameController::minimizeReset() {
    // A reply that comes after the return to the foreground belongs to no waiting form any more.
    m_postCallBack = engine::CallFuncO();
    LoginLayer* scene = getLoginLayer();
    if (!scene) return;
    director()->getScheduler()->unscheduleSelector(schedule_selector(LoginLayer::upDataParogressValue),
                                                   scene);
    // Redirects the cloud animation's end to runAfterLoin, so what follows it is a restart of the
    // game and not the interrupted login.
    if (CloubGone* cloud = scene->getCloudLayer())
        cloud->setSelector(this, callfuncO_selector(GameController::runAfterLoin));
}

void GameController::runAfterLoin(engine::Object*) {
    Singleton<SystemGlobal>::instance()->reStartGame();
}

void GameController::maxReset() {
    director()->getScheduler()->setTimeScale(1.0f);
    // Restarts unless a running scene is in the middle of a transition.
    if (!director()->getRunningScene() || !director()->isRunningSceneTransition())
        Singleton<SystemGlobal>::instance()->reStartGame();
}
