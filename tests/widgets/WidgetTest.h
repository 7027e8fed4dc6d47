// Fixture for the widget suites: the core fixture on the test package (widget sheet, sounds), a running
// scene with a holder node at (100, 50) for the widgets, a receiver that counts its calls, and a guide
// port that records what a click asks of the guide (the game's is put back afterwards).
#pragma once

#include "GameHooks.h"
#include "core/Global.h"
#include "core/GuidePort.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/CoreTest.h"
#include "support/Touches.h"

#include <string>
#include <vector>

struct Receiver : engine::Object {
    int clicks = 0;
    std::vector<engine::Object*> senders;
    void onClick() { ++clicks; }
    void onSender(engine::Object* sender) { senders.push_back(sender); }
};

// Counts what a click asks of the guide, in order.
struct GuideCalls final : GuidePort::Default {
    static std::vector<std::string>& calls() {
        static std::vector<std::string> c;
        return c;
    }
    static GuideCalls* port() {
        static GuideCalls p;
        return &p;
    }
    void removeClipAndNewindexCellByGuid() override { calls().push_back("clip"); }
    void removeTaskIndex() override { calls().push_back("index"); }
    void removeTaskHand() override { calls().push_back("hand"); }
};

class WidgetTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        scene = runEmptyScene();
        holder = engine::Node::create();
        holder->setPosition(engine::Point(100, 50));
        scene->addChild(holder);
        receiver = engine::RefPtr<Receiver>::adopt(new Receiver());
        GuideCalls::calls().clear();
        installGuidePort(GuideCalls::port());
        engine::AudioEngine::sharedEngine()->clearRequests();
    }
    void TearDown() override {
        installGameHooks();
        receiver = nullptr;
        CoreTest::TearDown();
    }

    // Whether the sprite shows the named frame of the frame cache.
    static bool showsFrame(const engine::Sprite* sprite, const char* frame) {
        return sprite && sprite->isFrameDisplayed(
                             engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }
    // A screen point at local (x, y) of the holder.
    static engine::Point at(float x, float y) { return engine::Point(100 + x, 50 + y); }
    // The effects played, as their sound numbers ("music/S_022.Ogg" -> 22).
    static std::vector<int> effectsPlayed() {
        std::vector<int> out;
        for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests()) {
            if (r.op != engine::AudioEngine::Op::PlayEffect) continue;
            const auto at = r.path.find("S_");
            if (at != std::string::npos) out.push_back(std::stoi(r.path.substr(at + 2)));
        }
        return out;
    }
    // A popup layer with n children, so that the menu priority is -150 x (n + 1).
    void popupWithChildren(int n) {
        engine::Layer* popup = engine::Layer::create();
        for (int i = 0; i < n; ++i)
            popup->addChild(engine::Node::create());
        scene->addChild(popup);
        global()->setPopupLayer(popup);
    }

    engine::Scene* scene = nullptr;
    engine::Node* holder = nullptr;
    engine::RefPtr<Receiver> receiver;
};
