// The new-player guide's calls from the generals', barracks' and recruiting panels.
#include "guide/NewIndexController.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "guide/ClipLayer.h"
#include "guide/GetFunctionLayer.h"
#include "guide/NewIndexCell.h"
#include "ui/PopUpViewManager.h"
#include "ui/StyleCommon.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kTaskIconLevel = 6;
constexpr float kTaskIconHole = 100;
} // namespace

// removeNewIndex runs before the panel is looked up, so it takes effect even when the panel is not
// open or has no close button; in those cases no new pointer follows.
void NewIndexController::PointCloseButton(int viewId, int kind, int tipId) {
    removeNewIndex();
    StyleCommon* frame = panels()->getViewById(viewId);
    if (!frame || !frame->getCloseBtn()) return;
    // One point serves both the hole in the dark layer and the pointer, so the two cannot drift
    // apart.
    const engine::Point at = frame->getCloseBtnPosAR();
    ClipLayer::create(at, frame->getCloseBtnSize(), nullptr);
    setNewIndexPos1(at, "", nullptr, kind, tipId, 0, 0);
}

engine::Point NewIndexController::taskIconPoint() {
    return cityPort().mainUISpot(CityPort::MainUISpot::CentreRight);
}

// The counter goes up on each call, darkened or not. At level 5 the hole is cut without forced, at
// level 6 only with it.
void NewIndexController::pointToTaskIcon(bool forced) {
    ++m_taskIconPointings;
    const engine::Point point = taskIconPoint();
    // Older players get the pointer alone: only the young (or a forced call) have the screen darkened.
    if (forced || player()->getLevel() < kTaskIconLevel)
        ClipLayer::create(point, engine::Size(kTaskIconHole, kTaskIconHole), nullptr);
    setNewIndexPos1(point, nullptr, nullptr, 2, 54, 0, 0);
}

void NewIndexController::setTaskIndexPos(int kind, int tipId, const engine::Point& point) {
    removePointerCell();
    NewIndexCell* pointer = NewIndexCell::create(tipId, kind, 1, 0, 0);
    if (!pointer) return;
    pointer->ignoreAnchorPointForPosition(false);
    // The anchor puts the middle of the cell's right edge on the point, so the cell lies to the
    // left of it. This needs the previous call, since a node that ignores its anchor would be
    // placed by its lower left corner.
    pointer->setAnchorPoint(engine::Point(1, 0.5f));
    pointer->setPosition(point);
    // Both parents get the same tag, so the pointer can be looked up by it wherever it hangs.
    if (engine::Layer* guide = global()->getGuideLayer())
        guide->addChild(pointer, 0, kGuidePointerTag);
    else if (engine::Node* scene = engine::Director::sharedDirector()->getRunningScene())
        scene->addChild(pointer, 0, kGuidePointerTag);
}

void NewIndexController::finishdlgCallBack9(engine::Object*) {
    if (cityPort().mainUIUp()) setTaskIndexPos(2, 54, taskIconPoint());
}

void NewIndexController::removeClipNewindexCellAndUpdate() {
    // Step 0 has no case in showNewTaskDlgBack, so a dialogue that ends after this starts no
    // further guide action.
    updateNewTask(0, 0);
    removeClipAndNewindexCell();
}

// The backpack's closing dialogue ends with nothing more.
void NewIndexController::finishdlgCallBack4(engine::Object*) {}

void NewIndexController::runGenrallogoAnction(int generalType) {
    // The menu comes back even when the layer could not be created; otherwise the player would be
    // left without it.
    if (GetFunctionLayer* shown = GetFunctionLayer::create(1)) shown->setGeneralinfo(generalType);
    cityPort().showRoleButtomMenuItem();
}

void NewIndexController::finishdlgCallBack3(engine::Object*) {
    removeNewIndex();
    cityPort().showRoleButtomMenuItem();
}
