// Fixture for the campaign over loopback: the sample assets, a pop-up and a top layer that Global holds,
// and the campaign progress loaded from a "PVEWar" written as JSON.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "battle/scenes/BattleGlobal.h"
#include "battle/scenes/WarModel.h"
#include "battle/scenes/storyModel.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"

#include <string>
#include <vector>

class CampaignTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        top = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
        // The campaign's panels open in the city unless a test leaves it.
        player()->setCurrScene(kSceneCity);
        player()->setActionPoint(37);
        player()->setActionPointLimit(120);
    }
    // A guide layer on the running scene, as Global holds it, for the guide's pointers and hands.
    static engine::Layer* addGuideLayer() {
        engine::Layer* layer = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(layer);
        global()->setGuideLayer(layer);
        return layer;
    }
    static BattleServiceController* service() {
        return Singleton<BattleGlobal>::instance()->getBattleServiceController();
    }
    static engine::Dictionary* json(const std::string& text) {
        return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(text.c_str()));
    }
    // One battle's JSON.
    static std::string war(int id, int star, int fight, int cost = 6, int drop = 1) {
        return "{\"warId\":" + std::to_string(id) + ",\"star\":" + std::to_string(star) +
               ",\"fight\":" + std::to_string(fight) + ",\"needAct\":" + std::to_string(cost) +
               ",\"needPower\":100,\"npcMaxLevel\":5,\"DropId\":" + std::to_string(drop) + "}";
    }
    // Loads chapters: chapter id to its battles' JSON.
    static bool load(const std::vector<std::pair<int, std::vector<std::string>>>& chapters,
                     const std::string& more = "") {
        std::string text = "{\"startStoryId\":1,\"warInfo\":{";
        bool first = true;
        for (const auto& [chapter, wars] : chapters) {
            text += std::string(first ? "" : ",") + "\"" + std::to_string(chapter) + "\":[";
            for (size_t i = 0; i < wars.size(); ++i)
                text += (i ? "," : "") + wars[i];
            text += "]";
            first = false;
        }
        text += "}" + more + "}";
        service()->clearAllChaptersInfo();
        return service()->loadAllChaptersInfo(json(text));
    }

    engine::Layer* top = nullptr;
};
