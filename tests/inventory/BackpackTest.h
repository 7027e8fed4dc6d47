// Fixture for the backpack over loopback: the sample assets, a pop-up and a top layer that Global holds,
// the guide completed, and the game peer's bag set per test.
// Header only: it reads VELMO_ASSETS, which only the test program defines.
#pragma once

#include "HeldRequests.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "inventory/BackpackPanel.h"
#include "resources/LanguageManager.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"

#include <string>
#include <vector>

class BackpackTest : public HeldRequests<PanelNetTest> {
protected:
    using Entry = BagPeerState::Entry;

    void SetUp() override {
        HeldRequests<PanelNetTest>::SetUp();
        top = engine::Layer::create();
        engine::Director::sharedDirector()->getRunningScene()->addChild(top);
        global()->setTopLayer(top);
        setAccountFlag("isCompleted", 1);
    }
    static void setAccountFlag(const char* name, int value) {
        const std::string key = texts()->getServerIdAndUserId() + name;
        engine::UserDefault::sharedUserDefault()->setIntegerForKey(key.c_str(), value);
    }

    // Opens the backpack and waits for its first bag.
    BackpackPanel* open() {
        BackpackPanel* panel = BackpackPanel::openBackpack();
        if (panel) waitFor(panel);
        return panel;
    }
    // Waits until the panel's request (and the bag request it leads to) are answered.
    bool waitFor(BackpackPanel* panel) {
        return pumpUntil([panel] { return !panel->isRequestPending(); });
    }
    // Waits for the next bag request after n were sent, and its answer.
    bool waitForBag(BackpackPanel* panel, std::size_t before) {
        return pumpUntil(
            [&] { return game.countOf(BackpackPanel::kBagType) > before && !panel->isRequestPending(); });
    }
    // A stack of props of these goods ids at positions 1, 2, ...
    static std::vector<Entry> props(std::vector<std::pair<int, int>> idAndCount) {
        std::vector<Entry> out;
        int n = 0;
        for (auto [id, count] : idAndCount) {
            ++n;
            out.push_back({n, n, 2, id, count, 0});
        }
        return out;
    }

    engine::Layer* top = nullptr;
};
