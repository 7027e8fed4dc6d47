// The shape of the fuzz targets that feed replies to panels: a stage layer on a running scene that holds
// the panels, an input split into the byte that picks the reader and the reply's JSON, one frame after
// each reply, and new panels every kRenewRuns runs (or when a run leaves its scene), so that what they
// keep stays small. Header only.
#pragma once

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "net/base/CJsonReader.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace fuzzpanels {

inline void check(bool ok) {
    if (!ok) __builtin_trap();
}

constexpr int kRenewRuns = 512;

// A new layer on the running scene (a new empty scene when none runs).
inline engine::Layer* newStage() {
    engine::Director* director = engine::Director::sharedDirector();
    if (!director->getRunningScene()) {
        director->runWithScene(engine::Scene::create());
        director->step(0);
    }
    engine::Layer* stage = engine::Layer::create();
    director->getRunningScene()->addChild(stage);
    return stage;
}

inline void addAll(engine::Node* stage, std::initializer_list<engine::Node*> panels) {
    for (engine::Node* panel : panels) {
        check(panel != nullptr);
        stage->addChild(panel);
    }
}

// Runs one input: once per process the sample assets, then pick(first byte, reply) on the panels of
// Targets (made by make() when t.stage is null, again every kRenewRuns runs and whenever renew() says
// so), then one frame.
template <class Targets, class Make, class Pick, class Renew>
int runReply(const uint8_t* data, size_t size, Targets& t, Make&& make, Pick&& pick, Renew&& renew) {
    static engine::LogCapture quiet; // the readers log what they leave out
    static const bool ready = [] {
        engine::FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
        return true;
    }();
    (void)ready;
    static int runs = 0;
    if (!t.stage) t = make();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(text.c_str(), text.size()));
    pick(data[0], reply.get());
    engine::Director::sharedDirector()->step(1.0f / 60);
    if (++runs % kRenewRuns == 0 || renew()) {
        t.stage->removeFromParentAndCleanup(true);
        t = make();
    }
    quiet.clear();
    engine::AutoreleasePool::current().drain();
    return 0;
}

} // namespace fuzzpanels
