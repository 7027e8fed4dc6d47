#include "buildings/BuildLayerController.h"

#include "buildings/NewBuilding.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"

#include <map>

namespace {
std::map<int, BuildLayerController::ViewOpener>& openers() {
    static std::map<int, BuildLayerController::ViewOpener> table;
    return table;
}
} // namespace

BuildLayerController* BuildLayerController::create() {
    return engine::create<BuildLayerController>(&BuildLayerController::init);
}

void BuildLayerController::setViewOpener(int viewId, ViewOpener opener) {
    if (opener)
        openers()[viewId] = std::move(opener);
    else
        openers().erase(viewId);
}

void BuildLayerController::removeAllViewOpeners() {
    openers().clear();
}

void BuildLayerController::openViewByViewId(int operation, int viewId, int first, int second,
                                            engine::Object* obj) {
    auto it = openers().find(viewId);
    if (it == openers().end()) {
        engine::log("BuildLayerController: no panel for view %d", viewId);
        return;
    }
    // A copy: the opener may replace its own entry.
    ViewOpener open = it->second;
    engine::RefPtr<BuildLayerController> hold(this);
    open(this, operation, first, second, obj);
}

void BuildLayerController::removeAllButtomMenuItem() {
    if (engine::Layer* menu = Singleton<Global>::instance()->getBottomMenuLayer())
        menu->removeAllChildrenWithCleanup(true);
}

// City map: a touched building and the panels its icons open.
void BuildLayerController::showBuildButtomMenuItem(NewBuilding* building) {
    m_pSelectedBuilding = building;
    ++m_buildMenuShows;
}

void BuildLayerController::openView(engine::Dictionary* params, int, int, engine::SEL_CallFuncO) {
    if (!params) return;
    const int operation = params->valueForKey("operateType")->intValue();
    static constexpr int kAchievementsOperation = 4;
    static constexpr int kAchievementsViewId = 172;
    if (operation == kAchievementsOperation) {
        openViewByViewId(operation, kAchievementsViewId, params->valueForKey("buildingId")->intValue(),
                         params->valueForKey("viewindex")->intValue(), params);
        return;
    }
    engine::log("BuildLayerController: no panel for operation %d", operation);
}
