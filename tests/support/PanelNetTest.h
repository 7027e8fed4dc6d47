// Fixture for panels on the sample assets (the search path is assets/ alone), with a popup layer on the
// running scene that Global holds, connected and logged in to the loopback game peer.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/NetTest.h"

#include <string>

class PanelNetTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        popup = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(popup);
        global()->setPopupLayer(popup);
        ASSERT_NE(loginGame(probe), nullptr);
        // A player with a role, as the login reply makes one: a head picture and a camp.
        player()->setHeadID(1);
        player()->setUserCamp(1);
    }

    ReplyProbe probe;
    engine::Layer* popup = nullptr;
};
