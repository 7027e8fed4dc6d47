// The new-player guide's calls from the generals', barracks' and recruiting panels.
#include "guide/NewIndexController.h"

#include "buildings/BuildLayerController.h"
#include "buildings/NewBuilding.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/CityPort.h"
#include "core/PlayerInfo.h"
#include "engine/Node.h"
#include "guide/GetFunctionLayer.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kTaskIconLevel = 6;
// The city building the adviser's dialogue after the backpack points at.
constexpr int kDialogueBuildType = 7;
} // namespace

void NewIndexController::PointCloseButton(int viewId, int kind, int tipId) {
    StyleCommon* frame = panels()->getViewById(viewId);
    XCustomButton* close = frame ? frame->getCloseBtn() : nullptr;
    if (!close || !close->getParent()) return;
    setNewIndexPos1(close->getParent()->convertToWorldSpace(close->getPosition()), "", nullptr, kind, tipId,
                    0, 0);
}

void NewIndexController::pointToTaskIcon(bool forced) {
    if (!forced && Singleton<PlayerInfo>::instance()->getLevel() >= kTaskIconLevel) return;
    ++m_taskIconPointings;
}

void NewIndexController::removeClipNewindexCellAndUpdate() {
    removeClipAndNewindexCell();
    updateNewTask(m_newTaskProcessid, 0);
}

void NewIndexController::finishdlgCallBack4(engine::Object*) {
    NewCityLayer* map = Singleton<CityContext>::instance()->getCityMapLayer();
    NewBuilding* building =
        map ? map->getBuildingByType(static_cast<BuildType>(kDialogueBuildType), 1) : nullptr;
    if (!building) return;
    const engine::Size size = building->getContentSize();
    const engine::Point point = building->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    setNewIndexPos(point, nullptr, nullptr, 1, m_newTaskProcessid);
}

void NewIndexController::runGenrallogoAnction(int generalType) {
    if (GetFunctionLayer* shown = GetFunctionLayer::create(1)) shown->setGeneralinfo(generalType);
    cityPort().showRoleButtomMenuItem();
}

void NewIndexController::finishdlgCallBack3(engine::Object*) {
    removeNewIndex();
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
}
