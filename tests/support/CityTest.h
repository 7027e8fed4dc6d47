// Fixture for the city scene on the sample assets: a front folder of the test's own (for files a test
// writes over the sample ones) before assets/, a running city scene, and its start.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "city/CityScene.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"

#include <string>

class CityTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempPath("front/"), std::string(VELMO_ASSETS) + "/"});
    }
    // A file under the front folder, relative to the resource root ("config/city/x.plist").
    void writeResource(const std::string& relative, const std::string& content) {
        writeTempFile("front/1024_768/" + relative, content);
    }
    // Runs a new city scene (one frame, dt 0); its layer.
    CityScene* runCity() {
        engine::Director* director = engine::Director::sharedDirector();
        engine::Scene* scene = CityScene::scene();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        director->step(0);
        return Singleton<Global>::instance()->getCityScene();
    }
    // What the outgoing scene announces when it has left the stage.
    static void switchOver() {
        GameEventListener::shareGameEventListener()->dispatcherEvent("CITY_SCENE_SWITCH_OVER", nullptr);
    }
    CityScene* startCity() {
        CityScene* city = runCity();
        switchOver();
        return city;
    }
};
