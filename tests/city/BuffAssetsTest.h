// Fixture for the city's buff and quick-menu suites: the game-core fixture on the sample assets (the
// search path is assets/ alone), with a running scene holding a popup layer and a guide layer that
// Global keeps. Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "net/base/CJsonReader.h"
#include "support/CoreTest.h"

#include <string>

class BuffAssetsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        scene = runEmptyScene();
        popup = engine::Layer::create();
        scene->addChild(popup, 7);
        guide = engine::Layer::create();
        scene->addChild(guide, 10);
        Singleton<Global>::instance()->setPopupLayer(popup);
        Singleton<Global>::instance()->setGuideLayer(guide);
    }

    // The JSON text as an engine dictionary, auto-released.
    static engine::Dictionary* json(const std::string& text) {
        return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
    }

    engine::Scene* scene = nullptr;
    engine::Layer* popup = nullptr;
    engine::Layer* guide = nullptr;
};
