/*
 * Runs the login on a scene of its own, from the loading screen to the next scene. doLogin draws
 * the layout, lets the package update go first if there is one, and sends the login through
 * CitySocket; START_LOGIN sets the bar moving while the answer is awaited. onUserLogin reads the
 * answer, notes the outcome in m_loginState and sends the bar to its end. Once it is full, update
 * runs a single time and picks role creation, the first battle or the city from that state. Logins
 * started by changeScene skip the bar and fade over directly.
 */
#include "login/LoginLayer.h"
#include "city/CityContext.h"
#include "net/base/NetReply.h"

#include "activities/UpdatePacksTime.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "bridge/UpdateOnlineMgr.h"
#include "bridge/xloadingBar.h"
#include "city/CityScene.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/CloubGone.h"
#include "core/scenes/CloudScene.h"
#include "core/scenes/TransitionCrossFade.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "login/CreateRole.h"
#include "login/GameController.h"
#include "login/LoginReplyReader.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelLayout.h"
#include "ui/SystemTip.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

namespace {
// These three are keys in the reply's "message" dictionary. handleRefusal tells the cases apart by
// which key holds a non-empty text.
constexpr const char* kNoRole = "-10001001";
constexpr const char* kMessageLock = "-10001003";
constexpr const char* kAccountLock = "-10001004";
// Bar widths at which the quicker middle stretch of nextWidth ends, one for the wait before the
// reply and one for the run after it.
constexpr float kPreReplyMiddleEnd = 410;
constexpr float kPostReplyMiddleEnd = 300;
// A bar within this distance of its target width counts as full, see growBar.
constexpr float kFullMargin = 20;

GameController* controller() {
    return Singleton<GameController>::instance();
}
engine::Director* director() {
    return engine::Director::sharedDirector();
}
GameEventListener* bus() {
    return GameEventListener::shareGameEventListener();
}
int flagOf(engine::Dictionary* reply) {
    return NetReply::flagOf(reply);
}
// A non-empty entry of the reply's "message" dictionary, or null.
engine::String* messageEntry(engine::Dictionary* reply, const char* code) {
    auto* messages = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")) : nullptr;
    auto* text = messages ? dynamic_cast<engine::String*>(messages->objectForKey(code)) : nullptr;
    return text && !text->getString().empty() ? text : nullptr;
}
} // namespace

// The layer is itself an engine scene, so the result can go on stage directly.
LoginLayer* LoginLayer::scene(bool first, bool noSelectView) {
    return create(first, noSelectView);
}

LoginLayer* LoginLayer::create(bool first, bool noSelectView) {
    return engine::create<LoginLayer>([&](LoginLayer* layer) {
        // Both flags must be set before init, because initUI reads them to choose its road.
        layer->setIsFirstTime(first ? 1 : 0);
        layer->m_bNoSelectView = noSelectView;
        return layer->init();
    });
}

LoginLayer::~LoginLayer() {
    // The hasInstance check keeps the destructor from creating the singleton anew during shutdown.
    // The pointer is cleared only if it still names this scene, so a newer login scene stays
    // registered.
    if (Singleton<GameController>::hasInstance() && controller()->getLoginScene() == this)
        controller()->setLoginScene(nullptr);
}

bool LoginLayer::init() {
    if (!engine::Scene::init()) return false;
    m_pCloudLayer = nullptr;
    m_pUpdateMgr.reset();
    // Stays on for a normal login; changeScene turns it off.
    m_bShowProgress = true;
    m_pPercentLabel = nullptr;
    initUI();
    return true;
}

void LoginLayer::initUI() {
    // Subscribed before doLogin, so that a START_LOGIN sent during the login call is already
    // heard.
    bus()->addEventListener(this, callfuncO_selector(LoginLayer::toStartLogin), "START_LOGIN", nullptr);
    bus()->addEventListener(this, callfuncO_selector(LoginLayer::toDidEnterBackground),
                            "GO_TO_SYSTEM_BACKGROUND", nullptr);
    // A first login starts at once behind the bar. Otherwise the choice view opens, and with
    // m_bNoSelectView set the scene does nothing more until a caller starts a login, for example
    // through loginGame or changeScene.
    if (m_isFirstTime)
        doLogin(true);
    else if (!m_bNoSelectView)
        controller()->welcomeToGameSelect();
}

void LoginLayer::doLogin(bool showBar) {
    // Seconds on the clock; onGetGeneralInfo later turns this same field into the time elapsed.
    m_loginStartTime = static_cast<long>(engine::clock().now().seconds);
    engine::log("LoginLayer::doLogin at %ld", m_loginStartTime);
    if (showBar) showProgressBar();
    // The update reports through the bar, so without one the check is skipped and the login goes
    // out directly.
    if (m_pLoadingBar) {
        // Held in a member because the update continues after this method has returned.
        m_pUpdateMgr = std::make_unique<UpdateOnlineMgr>();
        m_pUpdateMgr->setUpdateUrlMap(controller()->getUpVerUrlMap());
        m_pUpdateMgr->setProcessBar(m_pLoadingBar);
        if (m_pUpdateMgr->checkUpdate()) {
            m_pLoadingBar->showProcessMsg(m_pBarContainer, true);
            // The update bar posts the platform login again once the packages are in.
            if (m_pUpdateMgr->updateVerPkg(controller()->getVerNumOnServer())) return;
        }
    }
    Singleton<UpdatePacksTime>::instance()->starTime();
    Singleton<CitySocket>::instance()->login(this, callfuncO_selector(LoginLayer::onUserLogin));
}

// Builds the loading screen afresh and leaves m_pLoadingBar either new or null. It is null after a
// network failure or when the bar could not be built, and doLogin then skips the update check.
void LoginLayer::showProgressBar() {
    player()->setCurrScene(kSceneLogin);
    SystemStyle* style = ::style();
    const engine::Size win = director()->getWinSize();
    // A repeated login replaces the old layout instead of stacking a second one; the old bar goes
    // with it.
    if (m_pLayoutRoot) m_pLayoutRoot->removeFromParentAndCleanup(true);
    m_pLayoutRoot = buildLayout(
        this, {.panel = "LoginLayer", .file = "Loading.ccbi", .attach = PanelLayout::Attach::None});
    if (!m_pLayoutRoot) {
        // Without the layout the login still runs, behind a bare bar container.
        engine::log("LoginLayer::showProgressBar: no loading layout");
        m_pLayoutRoot = engine::Node::create();
        m_pLayoutRoot->setContentSize(win);
        // Tag 1 is what the container lookup further down expects, so the bar works here too, with
        // a target width of 490.
        engine::Node* container = engine::Node::create();
        container->setContentSize(engine::Size(490, 30));
        m_pLayoutRoot->addChild(container, 0, 1);
    }
    const engine::Size rootSize = m_pLayoutRoot->getContentSize();
    m_pLayoutRoot->setPosition(
        engine::Point((win.width - rootSize.width) / 2, (win.height - rootSize.height) / 2));
    const bool ipad = engine::Application::getTargetPlatform() == engine::kTargetIpad;
    if (auto* version = dynamic_cast<engine::LabelTTF*>(m_pLayoutRoot->getChildByTag(6))) {
        style->setDefaultFont(version, -1, 28, style->getDefFontName().c_str());
        char text[32];
        std::snprintf(text, sizeof text, "version: %s", "1.0.1");
        version->setString(text);
    }
    if (engine::Node* moved = m_pLayoutRoot->getChildByTag(5)) {
        engine::Point p = moved->getPosition();
        p.y -= ipad ? 35 : 16;
        moved->setPosition(p);
    }
    // Made visible explicitly because IntroLayer, which uses the same layout file, starts with
    // some of them hidden.
    for (int tag : {2, 3, 4})
        if (engine::Node* child = m_pLayoutRoot->getChildByTag(tag)) child->setVisible(true);
    addChild(m_pLayoutRoot, 1, kLoadingRootTag);
    m_pBarContainer = m_pLayoutRoot->getChildByTag(1);
    // The fallback layout has no such label, so the cast also covers that case.
    if (auto* tip = dynamic_cast<engine::LabelTTF*>(m_pLayoutRoot->getChildByTag(2))) {
        if (ipad)
            style->setDefaultFontEx(tip, static_cast<float>(style->getFontSize18()),
                                    engine::Color3B(112, 255, 112), engine::Color3B(0, 34, 32), 3, 2,
                                    style->getDefFontName().c_str());
        else
            style->setDefaultFont(tip, 26, 8, style->getDefFontName().c_str());
        tip->setFontFillColor(engine::Color3B(121, 254, 177));
        tip->enableStroke(engine::Color3B(0, 34, 32), 3);
        tip->enableShadow(engine::Size(0, -2), 255, 3);
        tip->setString(texts()->getRandomTip().c_str());
    }
    // The width that counts as 100% for growBar and the percent text.
    m_targetWidth = m_pBarContainer ? m_pBarContainer->getContentSize().width : 0;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("loadingEffect.plist"));
    m_loginState = kLoginStateDone;
    // The old bar was removed with the old layout, so the pointer has to be dropped before the
    // early return below.
    m_pLoadingBar = nullptr;
    const int net = global()->getNetState();
    // The failure is shown instead of a bar, and the layout stays on screen behind the message.
    if (net == Global::kNetConnectFailed || net == Global::kNetLost) {
        controller()->showSystemConnentError(net, this);
        return;
    }
    buildLoadingBar();
}

// Leaves m_pLoadingBar null when there is no container or the picture fails. The timers read a
// null bar as nothing to animate, so the login is not held up.
void LoginLayer::buildLoadingBar() {
    if (!m_pBarContainer) return;
    m_pLoadingBar = xloadingBar::create(ResourcePath::getResourcePath("loading/ui_loading.png"));
    if (!m_pLoadingBar) {
        engine::log("LoginLayer: the loading bar could not be made");
        return;
    }
    m_pLoadingBar->setAnchorPoint(engine::Point(0, 0));
    m_pLoadingBar->setPreferredSize(m_pBarContainer->getContentSize());
    m_pBarContainer->addChild(m_pLoadingBar);
    // Read after the stretch to the container, so it is the container's height. The bar then
    // starts as a square of that size, 30 by 30 in a container of 490 by 30.
    const float height = m_pLoadingBar->getContentSize().height;
    m_pLoadingBar->setPreferredSize(engine::Size(height, height));
}

// Adds a random step of at most 9 below 100, at most 29 between 100 and middleEnd, and at most 19
// at exactly 100 or from middleEnd on. With r = 47, a width of 50 becomes 57, 200 becomes 217 and
// 100 becomes 107. A step can be zero, so the bar may stand still for a tick.
float LoginLayer::nextWidth(float w, float middleEnd) {
    engine::Random& random = engine::Random::shared();
    const long r = random.nextLong();
    if (w < 100) return w + static_cast<float>(r % 10);
    if (w > 100 && w < middleEnd) return w + static_cast<float>(r % 30);
    return w + static_cast<float>(r % 20);
}

void LoginLayer::stopPreReplyAnimation() {
    director()->getScheduler()->unscheduleSelector(schedule_selector(LoginLayer::updataParogress), this);
}

void LoginLayer::stopPostReplyAnimation() {
    director()->getScheduler()->unscheduleSelector(schedule_selector(LoginLayer::upDataParogressValue), this);
}

// Answers START_LOGIN: starts the bar that fills while the reply is awaited and puts a fresh
// percent label on it. Ignored when changeScene has turned progress off.
void LoginLayer::toStartLogin(engine::Object*) {
    if (!m_bShowProgress) return;
    stopPostReplyAnimation();
    schedule(schedule_selector(LoginLayer::updataParogress), kPreReplyInterval);
    // A second START_LOGIN would otherwise lay a new label over the old one.
    if (m_pPercentLabel) m_pPercentLabel->removeFromParentAndCleanup(true);
    m_pPercentLabel = nullptr;
    if (!m_pBarContainer) return;
    SystemStyle* style = ::style();
    m_pPercentLabel = engine::LabelTTF::create("", style->getDefaultFont(), 16);
    style->setDefaultFont(m_pPercentLabel, -1, 28, style->getDefFontName().c_str());
    const engine::Size size = m_pBarContainer->getContentSize();
    m_pPercentLabel->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_pBarContainer->addChild(m_pPercentLabel);
    m_pPercentLabel->setFontFillColor(engine::Color3B(255, 246, 102));
    m_pPercentLabel->enableStroke(engine::Color3B(56, 22, 0), 2);
    m_pPercentLabel->enableShadow(engine::Size(0, -2), 255, 2);
}

// Moves the bar one step and returns true once it has reached the target. Both callers check
// m_pLoadingBar first, as it is used here without a test. For a target of 490, a step to 472 is
// within the margin of 20, so the width jumps to 490 and the label shows 100.0%.
bool LoginLayer::growBar(float middleEnd) {
    float w = nextWidth(m_pLoadingBar->getPreferredSize().width, middleEnd);
    const bool full = w + kFullMargin >= m_targetWidth;
    if (full) w = m_targetWidth;
    // clearProgress may have hidden the bar after a refused login.
    if (!m_pLoadingBar->isVisible()) m_pLoadingBar->setVisible(true);
    m_pLoadingBar->setPreferredSize(engine::Size(w, m_pLoadingBar->getContentSize().height));
    // Guards the division; 245 of 490 gives "50.0%".
    if (m_pPercentLabel && m_targetWidth > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f%%", w * 100 / m_targetWidth);
        m_pPercentLabel->setString(text);
    }
    return full;
}

void LoginLayer::updataParogress(float) {
    // A full bar only ends this timer. It chooses no scene, since the login reply is still
    // awaited.
    if (!m_pLoadingBar || growBar(kPreReplyMiddleEnd)) stopPreReplyAnimation();
}

// Takes the reply for doLogin, loginGame and changeScene. Flag 1 is a success; anything else goes
// through handleRefusal.
void LoginLayer::onUserLogin(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    // Keeps the reply alive to the end of the method, whatever the calls below do with it.
    engine::RefPtr<engine::Dictionary> hold(reply);
    global()->setAcceptPush(true);
    CJsonPrintObject::Print(reply);
    controller()->setSceneChanging(false);

    if (flagOf(reply) != 1) {
        clearProgress();
        engine::log("Login fail");
        // False means the refusal has been shown to the player and the login ends here; true is
        // left for the missing role.
        if (!handleRefusal(reply)) return;
        // No role on this server: the bar runs to full, then role creation opens.
        m_loginState = kLoginStateNoRole;
        setProgressValue(m_targetWidth);
        return;
    }
    if (controller()->getRestartGameFlag() == 1) controller()->setRestartGameFlag(0);
    m_loginState = kLoginStateDone;
    // Takes touch handling away from the views still on stage before the scene changes.
    engine::TouchDispatcher::sharedDispatcher()->removeAllDelegates();
    // If the player data cannot be stored the login stops here, with no scene change.
    if (!saveLoginInfo(reply)) return;
    auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
    auto* base = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("BaseInfo")) : nullptr;
    // From guide step 5 on the city map is built ahead and left with CityContext; at step 4, or
    // without a BaseInfo, this is skipped. update sends players at such a step to the city.
    if (base && ReplyNumber::int64Of(base, "GuideProcessId", LoginReplyReader::kUnsigned) >= 5) {
        if (NewCityLayer* map = NewCityLayer::create(true))
            Singleton<CityContext>::instance()->setPreparedCityMap(map);
    }
    // On this road update picks the next scene when the bar is full. With progress off, the code
    // below changes scenes itself.
    if (m_bShowProgress) {
        setProgressValue(m_targetWidth);
        return;
    }
    director()->replaceScene(TransitionCrossFade::create(1.0f, this));
    CloudScene::transToCloudScene(kBattleServiceSceneCity, nullptr, false);
    controller()->setSceneChanging(false);
    controller()->dropHeldLoginScene();
}

// Returns true for one case only, a reply with flag 2 that says there is no role, and shows
// nothing for it. In every other case it shows a message, raises the tip and returns false. The
// locks are tested before the missing role, so a reply holding both counts as a lock.
bool LoginLayer::handleRefusal(engine::Dictionary* reply) {
    if (flagOf(reply) == 2) {
        if (messageEntry(reply, kAccountLock)) {
            controller()->showLockError(2, "", nullptr);
            raiseSystemTip();
            return false;
        }
        if (engine::String* text = messageEntry(reply, kMessageLock)) {
            controller()->showLockError(5, text->getString(), nullptr);
            raiseSystemTip();
            return false;
        }
        if (messageEntry(reply, kNoRole)) return true;
        auto* messages = dynamic_cast<engine::Dictionary*>(reply->objectForKey("message"));
        // A code not known here is shown with the server's own message. An empty dictionary falls
        // through to the general connection error, as does any flag other than 2.
        if (messages && messages->count() > 0) {
            controller()->showLoginRefusal(texts()->getMessageByServerMsg(messages, nullptr, nullptr));
            raiseSystemTip();
            return false;
        }
    }
    controller()->showSystemConnentError(1, nullptr);
    raiseSystemTip();
    return false;
}

// Lifts the message just shown above the other children of the running scene; without a tip on it
// nothing changes.
void LoginLayer::raiseSystemTip() {
    engine::Scene* running = director()->getRunningScene();
    if (SystemTip* tip = SystemTip::findOn(running)) running->reorderChild(tip, kRaisedTipZ);
}

// The argument is ignored: the bar always runs to m_targetWidth.
void LoginLayer::setProgressValue(float) {
    stopPostReplyAnimation();
    // The bar can be missing here after a network error in showProgressBar, so it gets another
    // chance.
    if (!m_pLoadingBar) buildLoadingBar();
    schedule(schedule_selector(LoginLayer::upDataParogressValue), kPostReplyInterval);
}

void LoginLayer::upDataParogressValue(float) {
    // Without a bar there is nothing to animate: the next scene is chosen at once.
    if (m_pLoadingBar && !growBar(kPostReplyMiddleEnd)) return;
    // The scene change waits for the next frame update instead of happening inside this timer's
    // callback.
    scheduleUpdate();
    stopPostReplyAnimation();
}

void LoginLayer::update(float) {
    // Runs once: the next scene replaces this one.
    unscheduleUpdate();
    stopPostReplyAnimation();
    if (m_loginState == kLoginStateNoRole) {
        // The role case leaves before the guide and battle settings below are touched.
        createRole();
        return;
    }
    guide()->UpdateUserdefault();
    // The key holds server and user, so each account on a device has its own mark. Changing the
    // text, odd spelling included, would make the marks already stored unfindable.
    const std::string key = texts()->getServerIdAndUserId() + "Fistbattle";
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    const unsigned short guide = player()->getGuideProcessId();
    // Both conditions must hold. An account without the mark at guide step 2 goes to the battle,
    // at step 3 straight to the city.
    if (settings->getIntegerForKey(key.c_str()) == 0 && guide <= 2) {
        if (engine::Scene* battle = BattleNewIndexScene::startWithStory()) director()->replaceScene(battle);
        settings->setIntegerForKey(key.c_str(), 1);
        // Written out at once, so the mark survives if the game is closed during the battle.
        settings->flush();
        return;
    }
    director()->replaceScene(CityScene::scene());
}

// Points both sockets, city and battle, at the chosen server before logging in, because the login
// goes out through the city socket just set. A null server is ignored.
void LoginLayer::loginGame(engine::Dictionary* server) {
    if (!server) return;
    CitySocket* city = Singleton<CitySocket>::instance();
    city->setPort(static_cast<unsigned short>(ReplyNumber::intOf(server, "CityPort", ReplyNumber::kPort)));
    city->setSocketIp(server->valueForKey("CitySocketIP")->getString());
    CAsyncSocket* battle = CAsyncSocket::GetInstance();
    battle->setPort(static_cast<unsigned short>(ReplyNumber::intOf(server, "FightPort", ReplyNumber::kPort)));
    battle->setSocketIp(server->valueForKey("FightSocketIP")->getString());
    city->login(this, callfuncO_selector(LoginLayer::onUserLogin));
}

void LoginLayer::changeScene(engine::Dictionary* params) {
    Singleton<UpdatePacksTime>::instance()->starTime();
    Singleton<CitySocket>::instance()->changeScene(this, callfuncO_selector(LoginLayer::onUserLogin), params);
    // With the flag off, onUserLogin takes the crossfade road and toStartLogin leaves START_LOGIN
    // unanswered.
    m_bShowProgress = false;
}

// Handles a reply without moving the bar or changing the scene: a success only clears the touch
// handlers and stores the player data.
void LoginLayer::loginEx(engine::Dictionary* reply) {
    engine::RefPtr<engine::Dictionary> hold(reply);
    if (flagOf(reply) != 1) {
        // The game controller's road has no role creation: that answer is refused like any other.
        if (handleRefusal(reply))
            controller()->showLoginRefusal(texts()->getMessageByServerMsg(
                dynamic_cast<engine::Dictionary*>(reply->objectForKey("message")), nullptr, nullptr));
        return;
    }
    engine::TouchDispatcher::sharedDispatcher()->removeAllDelegates();
    saveLoginInfo(reply);
}

void LoginLayer::callBckOnLoginFunc() {
    controller()->postClicked(0);
}

// Hides the bar but keeps it, so that growBar can show it again on the next attempt.
void LoginLayer::clearProgress() {
    stopPreReplyAnimation();
    if (m_pLoadingBar) m_pLoadingBar->setVisible(false);
    if (m_pPercentLabel) m_pPercentLabel->setString("");
}

// Hides only the label; the bar stays visible at its last width.
void LoginLayer::removeUpateProecessClock() {
    stopPreReplyAnimation();
    if (m_pPercentLabel) m_pPercentLabel->setVisible(false);
}

// Both timers stop when the game goes to the background. They start again only through
// toStartLogin or setProgressValue.
void LoginLayer::toDidEnterBackground(engine::Object*) {
    stopPreReplyAnimation();
    stopPostReplyAnimation();
}

void LoginLayer::createRole() {
    if (engine::Scene* scene = CreateRole::scene()) director()->replaceScene(scene);
}

void LoginLayer::comeToCity() {
    director()->replaceScene(CityScene::scene());
}

void LoginLayer::backToCity(engine::Object*) {
    Singleton<LoadingView>::instance()->closeLoading();
    director()->replaceScene(TransitionCrossFade::create(1.2f, CityScene::scene()));
    global()->setAcceptPush(true);
}

void LoginLayer::initCloud() {
    m_pCloudLayer = CloubGone::create();
    if (!m_pCloudLayer) return;
    m_pCloudLayer->setData(nullptr);
    // Connected before showBackCity starts the clouds, so that backToCity can be called from them.
    m_pCloudLayer->setSelector(this, callfuncO_selector(LoginLayer::backToCity));
    addChild(m_pCloudLayer);
    m_pCloudLayer->showBackCity(2);
}

void LoginLayer::onGetGeneralInfo(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    // From here the field holds a duration: a start at 1000 and a reply at 1007 leave 7. It must
    // not be read as a start time again before the next doLogin.
    m_loginStartTime = static_cast<long>(engine::clock().now().seconds) - m_loginStartTime;
    if (flagOf(reply) != 1) {
        engine::log("GetGeneralInfo fail");
        return;
    }
    auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
    // Without a list of generals the model keeps what it has, and the city opens all the same.
    if (auto* generals = body ? dynamic_cast<engine::Array*>(body->objectForKey("Generals")) : nullptr)
        Singleton<GeneralListModel>::instance()->setGeneralListInfo(generals);
    comeToCity();
}

void LoginLayer::menuCallback(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Tag 0 quits the game. Any other tag, and a sender that is not a node, leads back to the
    // choice view.
    if (node && node->getTag() == 0) {
        director()->end();
        return;
    }
    controller()->welcomeToGameSelect();
}

// Unsubscribes and stops the timers first, so no callback reaches the scene while its parts are
// being removed.
void LoginLayer::onExit() {
    bus()->removeEventListener(this, "START_LOGIN");
    bus()->removeEventListener(this, "GO_TO_SYSTEM_BACKGROUND");
    stopPreReplyAnimation();
    stopPostReplyAnimation();
    if (m_pCloudLayer) m_pCloudLayer->removeFromParentAndCleanup(true);
    m_pCloudLayer = nullptr;
    if (m_pLayoutRoot) m_pLayoutRoot->removeFromParentAndCleanup(true);
    m_pLayoutRoot = nullptr;
    // Container, bar and label belong to the layout removed above, so their pointers must go with
    // it.
    m_pBarContainer = nullptr;
    m_pLoadingBar = nullptr;
    m_pPercentLabel = nullptr;
    engine::Scene::onExit();
    // Sent last, when this scene has finished its own exit and listeners can act on the switch.
    bus()->dispatcherEvent("CITY_SCENE_SWITCH_OVER", nullptr);
}
