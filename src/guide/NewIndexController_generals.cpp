// The new-player guide's calls from the generals', barracks' and recruiting panels.
#include "guide/NewIndexController.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/PlayerInfo.h"
#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kTaskIconLevel = 6;
}

void NewIndexController::PointCloseButton(int viewId, int kind, int tipId) {
    StyleCommon* frame = Singleton<PopUpViewManager>::instance()->getViewById(viewId);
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

void NewIndexController::finishdlgCallBack3(engine::Object*) {
    removeNewIndex();
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
}
