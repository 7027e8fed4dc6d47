// Fixture for the tip and effect suites: the core fixture on the sample assets, a running scene with a
// popup layer (no panel open, so the grade-1 menu priority P is -150) and a top layer above it, both
// known to Global, and a receiver that records its calls.
#pragma once

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"
#include "support/Touches.h"

#include <string>
#include <vector>

struct TipReceiver : engine::Object {
    std::vector<std::string> calls;
    std::vector<engine::Object*> arguments;
    void onSure() { calls.push_back("sure"); }
    void onCancel() { calls.push_back("cancel"); }
    void onObject(engine::Object* object) {
        calls.push_back("object");
        arguments.push_back(object);
    }
    void onLeave(engine::Object* object) {
        calls.push_back("leave");
        arguments.push_back(object);
    }
};

// Members are public so that tables of roads can reach them.
class TipTest : public CoreTest {
public:
    static constexpr int kMenuPriority = -150;

protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        scene = runEmptyScene();
        popup = engine::Layer::create();
        top = engine::Layer::create();
        scene->addChild(popup, 1);
        scene->addChild(top, 2);
        global()->setPopupLayer(popup);
        global()->setTopLayer(top);
        receiver = engine::RefPtr<TipReceiver>::adopt(new TipReceiver());
    }
    void TearDown() override {
        receiver = nullptr;
        CoreTest::TearDown();
    }

public:
    // A screen point at a node's anchor.
    static engine::Point screenOf(const engine::Node* node) {
        return node->convertToWorldSpaceAR(engine::Point(0, 0));
    }
    void tapAt(const engine::Point& screen) { testsupport::tap(++m_touchId, screen); }
    int nextTouchId() { return ++m_touchId; }
    engine::Size window() const { return engine::Director::sharedDirector()->getWinSize(); }

    engine::Scene* scene = nullptr;
    engine::Layer* popup = nullptr;
    engine::Layer* top = nullptr;
    engine::RefPtr<TipReceiver> receiver;

private:
    int m_touchId = 0;
};
