#include "bridge/AppDelegate.h"

#include "config/base/TableFile.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/scenes/GameHooks.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/AudioEngine.h"
#include "engine/DesignResolution.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "login/GameController.h"
#include "resources/PictureLoadingHooks.h"

#include <vector>

using namespace engine;

AppDelegate::AppDelegate(std::string resPkgName) : m_resPkgName(std::move(resPkgName)) {}

bool AppDelegate::applicationDidFinishLaunching() {
    installGameHooks();
    AudioEngine::sharedEngine()->setResPkgName(m_resPkgName);
    FileUtils* files = FileUtils::sharedFileUtils();
    files->setResPkgName(m_resPkgName);

    // Downloaded resources are unpacked under storage and win over the package.
    const std::string resourceDir = files->getStorePath() + m_resPkgName + "/Resources/";
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin(), {"assets/phone/", resourceDir, resourceDir + "phone/"});
    files->setSearchPaths(paths);
    // Split and second-named pictures load like plain ones; scrambled tables read like plain ones.
    PictureLoadingHooks::install();
    TableFile::installContentFilter();

    Director* director = Director::sharedDirector();
    const Size frame = director->getFrameSize();
    const Size design = fitDesignResolution(frame, Size(960, 640));
    director->setDesignResolutionSize(design.width, design.height);
    log("AppDelegate: frame %gx%g, design %gx%g", frame.width, frame.height, design.width, design.height);
    Singleton<Global>::instance()->setCurWinSize(frame);
    director->setAnimationInterval(1.0 / 60);

    Singleton<SystemGlobal>::instance()->init();
    Singleton<GameController>::instance()->setRestartGameFlag(1);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Singleton<MusicController>::instance()->pauseBackgroundMusic();
    Director::sharedDirector()->stopAnimation();
    Director::sharedDirector()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    Singleton<MusicController>::instance()->resumeBackgroundMusic();
    Director::sharedDirector()->startAnimation();
    Director::sharedDirector()->resume();
}
