#include "bridge/AppDelegate.h"

#include "GameHooks.h"
#include "GamePanels.h"
#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UpdateHost.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/VerifyMgr.h"
#include "bridge/WebView.h"
#include "config/base/TableFile.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/AudioEngine.h"
#include "engine/DesignResolution.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/LoginPort.h"
#include "resources/PictureLoadingHooks.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"

#include <vector>

using namespace engine;

namespace {
// The pop-up child that outlives going to the background (the chat window).
constexpr int kKeptPopUpTag = 4321;
// The pending schedules of a return to the foreground.
constexpr float kForegroundDelay = 1.5f;

int currentScene() {
    return player()->getCurrScene();
}
// A first-start unpack, a picture mix or a resource download holds the game as it is.
bool installBusy() {
    return VerifyMgr::IsFirstTimeStartGame() || VerifyMgr::IsMixingRes() || VerifyMgr::IsDownloadingRes();
}
bool loginCanceledOnPlatform7() {
    return UserInfoMgr::shareUserInfoMgr()->m_nPlatformID == 7 &&
           Platforms_Login::shareMyself()->isLoginCanceled();
}
} // namespace

AppDelegate::AppDelegate(std::string resPkgName)
    : m_resPkgName(std::move(resPkgName)), m_pSDKPlatform(std::make_unique<SDKPlatformAndroid>()) {
    m_pSDKPlatform->init(1);
}

// The scheduler holds the delegate weakly: a pending timer is dropped with it.
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    installGameHooks();
    registerGamePanels();
    // What the host program has not answered itself, the Java host answers.
    installJavaHost();
    UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
    if (m_resPkgName.empty()) m_resPkgName = info->m_strResPkgName;
    AudioEngine::sharedEngine()->setResPkgName(m_resPkgName);
    FileUtils* files = FileUtils::sharedFileUtils();
    files->setResPkgName(m_resPkgName);
    // What a crash or a kill cut short last time (settings, the resource map, rebuilt pictures, an
    // unpack of resources) goes before anything reads or writes there.
    for (const std::string& folder : {files->getWritablePath(), files->getStorePath()})
        if (!folder.empty()) FileUtils::sweepUnfinishedWrites(folder);

    // Downloaded resources are unpacked under storage and win over the package.
    const std::string resourceDir = files->getStorePath() + m_resPkgName + "/Resources/";
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), {"assets/phone/", resourceDir, resourceDir + "phone/"});
    files->setSearchPaths(paths);
    log("AppDelegate: resources in %s", resourceDir.c_str());
    logDebug("SDK_TYPE＝%d", info->m_nPlatformID);
    logDebug("DLG_JNI_CLASS_NAME_FUN=%s", "Java_com_dornavi_velmo_common_WXEntryActivity_nativeWXcallBack");
    logDebug("ShowDefaultLogo=%d", info->m_nShowDefaultLogo);
    // Split and second-named pictures load like plain ones; scrambled tables read like plain ones.
    PictureLoadingHooks::install();
    TableFile::installContentFilter();

    Director* director = Director::sharedDirector();
    const Size frame = director->getFrameSize();
    const Size design = fitDesignResolution(frame, Size(960, 640));
    director->setDesignResolutionSize(design.width, design.height);
    // The two scales the fit chose between, in single precision.
    const float xScale = frame.width / 960.0f, yScale = frame.height / 640.0f;
    log("AppDelegate: frame %gx%g, xScale %g, yScale %g, design %gx%g", frame.width, frame.height, xScale,
        yScale, design.width, design.height);
    global()->setCurWinSize(frame);
    director->setAnimationInterval(1.0 / 60);

    // The settings file's path and the first-start flag; the host's launch check reads the file.
    VerifyMgr::sharedVerifyMgr();
    Singleton<SystemGlobal>::instance()->init();
    loginPort().setRestartGameFlag(1);
    loginPort().initChannelSdk();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    MusicController* music = Singleton<MusicController>::instance();
    music->pauseBackgroundMusic();
    if (!VerifyMgr::IsUserInfoFileExist()) return;
    if (loginCanceledOnPlatform7()) return; // the flag stays for the return
    VerifyMgr::enterBackGroundState();
    log("AppDelegate::applicationDidEnterBackground");
    if (installBusy()) return;
    Director* director = Director::sharedDirector();
    const int scene = currentScene();
    if (scene == kSceneLogin)
        director->getScheduler()->unscheduleSelector(schedule_selector(AppDelegate::onScheduleReLoading),
                                                     this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("GO_TO_SYSTEM_BACKGROUND", nullptr);
    if (scene == kSceneCity) clearCityForBackground();
    if (Singleton<CitySocket>::hasInstance()) Singleton<CitySocket>::instance()->stopAllAction();
    if (Singleton<CAsyncSocket>::hasInstance()) {
        CAsyncSocket* battle = Singleton<CAsyncSocket>::instance();
        battle->Disconnect();
        battle->OnConnectFail();
        battle->removeAllCallBack();
    }
    director->stopAnimation();
    director->pause();
    music->pauseBackgroundMusic();
    if (scene != kSceneCity) {
        // The cached data goes; the old one-second wait here only held the main thread.
        director->purgeCachedData();
        loginPort().minimizeReset();
    }
}

void AppDelegate::clearCityForBackground() {
    panels()->removeAllView();
    if (Layer* popUps = global()->getPopupLayer()) {
        std::vector<RefPtr<Node>> doomed;
        for (Object* child : *popUps->getChildren())
            if (auto* node = dynamic_cast<Node*>(child); node && node->getTag() != kKeptPopUpTag)
                doomed.emplace_back(node);
        for (RefPtr<Node>& node : doomed)
            popUps->removeChild(node.get(), true);
    }
    Tip::closTip();
    NewIndexController* guide = ::guide();
    guide->removeClipAndNewindexCell();
    tasks()->removeAndUpdate();
    guide->removeGetFunc();
}

void AppDelegate::applicationWillEnterForeground() {
    MusicController* music = Singleton<MusicController>::instance();
    music->resumeBackgroundMusic();
    if (!VerifyMgr::IsUserInfoFileExist()) return;
    if (loginCanceledOnPlatform7()) {
        Platforms_Login::shareMyself()->setLoginCanceled(false);
        return;
    }
    VerifyMgr::exitBackGroundState();
    log("AppDelegate::applicationWillEnterForeground");
    const int scene = currentScene();
    if (installBusy()) {
        log("AppDelegate::applicationWillEnterForeground scene=%d", scene);
        return;
    }
    Director* director = Director::sharedDirector();
    director->startAnimation();
    director->resume();
    if (Singleton<WebView>::hasInstance()) Singleton<WebView>::instance()->closeWeb();
    global()->setNetState(0);
    music->resumeBackgroundMusic();
    Scheduler* scheduler = director->getScheduler();
    if (scene == kSceneLogin)
        scheduler->scheduleSelector(schedule_selector(AppDelegate::onScheduleReLoading), this,
                                    kForegroundDelay, 1, 0, false);
    else if (scene == kSceneCity)
        loginPort().resetCityData();
    else if (scene != kSceneIntro)
        scheduler->scheduleSelector(schedule_selector(AppDelegate::onScheduleEnterForground), this,
                                    kForegroundDelay, 1, 0, false);
    log("AppDelegate::applicationWillEnterForeground scene=%d", scene);
}

void AppDelegate::onScheduleReLoading(float) {
    loginPort().loginAccount();
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(AppDelegate::onScheduleReLoading), this);
}

void AppDelegate::onScheduleEnterForground(float) {
    enterForeground();
}

void AppDelegate::enterForeground() {
    // An install or download begun meanwhile keeps its screen; the timer then ends on its own.
    if (!VerifyMgr::IsUserInfoFileExist() || installBusy()) return;
    loginPort().maxReset();
    Singleton<LoadingView>::instance()->closeLoading();
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(AppDelegate::onScheduleEnterForground), this);
}
