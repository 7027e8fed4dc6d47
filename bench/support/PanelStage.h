// What the panel benchmarks share: a running scene with the popup layer panels open on (the search
// paths set first), a scroll from a list's end to its start one step a frame, and the bare table the
// panels' lists are measured against. Header only: each benchmark is one source. Main thread only.
#pragma once

#include "core/Global.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace benchsupport {

// Sets the search paths, runs a fresh scene one step and gives it the popup layer; returns the scene.
inline engine::Scene* openPanelStage(const std::vector<std::string>& searchPaths) {
    engine::FileUtils::sharedFileUtils()->setSearchPaths(searchPaths);
    engine::Director* director = engine::Director::sharedDirector();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    engine::Layer* popup = engine::Layer::create();
    scene->addChild(popup);
    global()->setPopupLayer(popup);
    return scene;
}

// The benchmark's one stage: opened on the first call with the paths searchPaths gives (asked only then),
// the same scene after.
template <class Paths> engine::Scene* panelStage(Paths searchPaths) {
    static engine::Scene* scene = openPanelStage(searchPaths());
    return scene;
}

// One pass: from the list's end to its start (its top, or across its first column) in frames scrolls,
// a director step of a sixtieth of a second after each.
inline void scrollFrames(ZZ_TableView* list, int frames, bool across) {
    engine::Director* director = engine::Director::sharedDirector();
    const engine::Point end = list->minContainerOffset();
    const float from = across ? end.x : end.y;
    for (int frame = 1; frame <= frames; ++frame) {
        const float at = from - from * frame / frames;
        list->setContentOffset(across ? engine::Point(at, 0) : engine::Point(0, at), false);
        director->step(1.0f / 60);
    }
}

// A scrolling table of view's size at (0, 0), rows of rowSize, filled by delegate and loaded.
inline ZZ_TableView* bareTable(const engine::Size& view, engine::ScrollViewDirection direction,
                               ZZ_TableViewDelegate* delegate, int rows, float rowSize) {
    ZZ_TableView* list =
        ZZ_TableView::createTable(engine::Rect(0, 0, view.width, view.height), engine::Point(0, 0), direction,
                                  engine::kTableViewFillTopDown);
    list->setDelegate(delegate);
    list->setRowNumber(rows);
    list->setRowHight(rowSize);
    list->setIsScroll(true);
    list->reloadData();
    return list;
}

} // namespace benchsupport
