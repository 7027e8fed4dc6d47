// Fixture for the city's interface suites: the sample assets alone on the search path, a running
// scene with a popup layer (z 7) that Global holds, and no singleton left over between tests.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "core/Global.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"

#include <string>

class CityAssetsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        scene = runEmptyScene();
        popup = engine::Layer::create();
        scene->addChild(popup, 7);
        global()->setPopupLayer(popup);
    }
    engine::Scene* scene = nullptr;
    engine::Layer* popup = nullptr;
};
