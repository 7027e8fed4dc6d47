/*
 * Brings the engine up when the host launches and pauses or resumes its animation as the host
 * moves between background and foreground. The Director needs its frame size before launch,
 * because the design resolution is fitted to it.
 */
#include "app/AppDelegate.h"

#include "engine/DesignResolution.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <vector>

using namespace engine;

bool AppDelegate::applicationDidFinishLaunching() {
    // The resource directory is the package root the host was given.
    FileUtils* files = FileUtils::sharedFileUtils();
    const std::string resourceDir = files->getPackageRoot();
    std::vector<std::string> paths = files->getSearchPaths();
    // Inserted at the front, so these three folders come before the paths already set. Nothing
    // adds a separator: "phone/" lands inside resourceDir only if that ends in a slash.
    paths.insert(paths.begin(), {"assets/phone/", resourceDir, resourceDir + "phone/"});
    files->setSearchPaths(paths);

    Director* director = Director::sharedDirector();
    const Size frame = director->getFrameSize();
    const Size design = fitDesignResolution(frame, Size(960, 640));
    director->setDesignResolutionSize(design.width, design.height);
    log("AppDelegate: frame %gx%g, design %gx%g", frame.width, frame.height, design.width, design.height);

    // An interval in seconds, so 60 frames a second.
    director->setAnimationInterval(1.0 / 60);
    director->runWithScene(Scene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    log("AppDelegate: entered the background");
    Director::sharedDirector()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    log("AppDelegate: entering the foreground");
    Director::sharedDirector()->startAnimation();
}
