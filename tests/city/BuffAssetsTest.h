// Fixture for the city's buff and quick-menu suites: the city interface fixture (the sample assets,
// a running scene with Global's popup layer) with a guide layer (z 10) that Global keeps too.
#pragma once

#include "city/CityAssetsTest.h"
#include "engine/Dictionary.h"
#include "net/base/CJsonReader.h"

#include <string>

class BuffAssetsTest : public CityAssetsTest {
protected:
    void SetUp() override {
        CityAssetsTest::SetUp();
        guide = engine::Layer::create();
        scene->addChild(guide, 10);
        global()->setGuideLayer(guide);
    }

    // The JSON text as an engine dictionary, auto-released.
    static engine::Dictionary* json(const std::string& text) {
        return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
    }

    engine::Layer* guide = nullptr;
};
