// A scene that writes its notifications, draws and destruction into a shared log as "name.what",
// for tests of the order in which scene changes and transitions run.
#pragma once

#include "engine/Scene.h"

#include <string>
#include <vector>

namespace testsupport {

using SceneLog = std::vector<std::string>;

struct LogScene : engine::Scene {
    std::string name;
    SceneLog* log;
    LogScene(std::string n, SceneLog* l) : name(std::move(n)), log(l) {}
    ~LogScene() override { log->push_back(name + ".destroyed"); }
    // Initialised and auto-released.
    static LogScene* make(const std::string& name, SceneLog* log) {
        auto* s = new LogScene(name, log);
        s->init();
        s->autorelease();
        return s;
    }
    void note(const std::string& what) { log->push_back(name + "." + what); }
    void onEnter() override {
        note("enter");
        engine::Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        engine::Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        engine::Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        engine::Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        engine::Scene::cleanup();
    }
    void draw() override { note("draw"); }
    void tick(float) { note("tick"); }
};

} // namespace testsupport
