// The task guide's hands that the task panels' jumps place: the main interface's buttons and the city
// buildings.
#include "guide/TaskIndexController.h"

#include "arena/ArenaViewIds.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/RankFightModel.h"
#include "engine/Application.h"
#include "engine/Layer.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "guide/TaskHand.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"

namespace {
using HudSpot = CityPort::MainUISpot;
// A task hand of that kind at that spot of the main interface, when one is up.
void handAt(TaskIndexController* tasks, int kind, HudSpot spot,
            const engine::Point& offset = engine::Point()) {
    // The spot is handed to createTaskCell without conversion, so it is taken as a point in the
    // guide layer's space.
    if (cityPort().mainUIUp()) tasks->createTaskCell(kind, cityPort().mainUISpot(spot) + offset, nullptr);
}
} // namespace

// The flag is tested as well because cleared marks hold build type 0, which would otherwise match
// a question about type 0.
bool TaskIndexController::isHaveTaskIndex(int buildType) const {
    return getNumbyTag("t_flag") != 0 && getNumbyTag("t_buildtype") == buildType;
}

// The flag works in reverse: 0 places the hand and any other value suppresses it.
void TaskIndexController::setRoleHandPos(const engine::Point& point, int kind, int flag,
                                         engine::Node* parent) {
    if (flag == 0) createTaskCell(kind, point, parent);
}

void TaskIndexController::setWallHandPos(const engine::Point& point) {
    cityPort().moveCitySceneByPos(point, true, 0.5f, false);
}

void TaskIndexController::setBuildOrBattle(int which) {
    if (which == 1) handAt(this, 4, HudSpot::TaskBottomRight);
    if (which == 2) handAt(this, 3, HudSpot::TaskBottomLeft, engine::Point(-10, -10));
}

void TaskIndexController::pointUserIcon() {
    handAt(this, 6, HudSpot::UserIcon);
}

void TaskIndexController::pointToSoldierIcon() {
    handAt(this, 6, HudSpot::ShoppingButton);
}

void TaskIndexController::setBoxAccountNum() {
    handAt(this, 1, HudSpot::MenuGame);
}

void TaskIndexController::getActivitypos() {
    handAt(this, 1, HudSpot::Chest);
}

// Two ways to point at a building, by player level: above 5 a plain hand on the map layer,
// otherwise the guide's spotlight and pointer. The building must exist and be open for either.
void TaskIndexController::setHandInBuildingbyBuildtype(int buildType, int kind) {
    CityPort& city = cityPort();
    engine::Node* building = city.cityBuilding(buildType, 1);
    if (!building || !city.cityBuildingOpen(buildType)) return;
    // The kind is settled before it is used, since it selects both the picture and the offset
    // below.
    if (buildType == 1) kind = 1;
    if (buildType == 6) kind = 6;
    if (player()->getLevel() > 5) {
        engine::Layer* layer = global()->getUpperLayer();
        TaskHand* hand = TaskHand::create(kind);
        if (!layer || !hand) return;
        engine::Point at = city.cityBuildingSlot(buildType);
        const engine::Size size = city.cityBuildingSize(buildType);
        const bool tablet = engine::Application::getTargetPlatform() == engine::kTargetIpad;
        // The offsets start from the building's slot. With a height of 200, kind 5 moves 30 left
        // and 40 up; kind 6 moves down by the 200 plus half the hand's width.
        if (kind == 5) at = at + engine::Point(-30, size.height / 5);
        if (kind == 1) at = at + (tablet ? engine::Point(100, -30) : engine::Point(130, -60));
        if (kind == 6) at = at + engine::Point(0, -size.height - hand->getContentSize().width / 2);
        hand->ignoreAnchorPointForPosition(false);
        // The anchor is the bottom middle for every kind here, not the one from anchorOf; the
        // offsets above are measured to that point.
        hand->setAnchorPoint(engine::Point(0.5f, 0));
        hand->setPosition(at);
        hand->setScale(1.5f);
        // The tag is reused, so the earlier hand goes first and only one building hand stands on
        // the layer.
        if (layer->getChildByTag(kBuildingHandTag)) layer->removeChildByTag(kBuildingHandTag, true);
        layer->addChild(hand, 1000, kBuildingHandTag);
        city.moveToCityBuilding(buildType);
        return;
    }
    // The scroll is asked for before the world point is read, because scrolling the map changes
    // where the building stands on screen.
    city.moveToCityBuilding(buildType);
    const engine::Size box = building->getContentSize();
    // This is the building's anchor point: its share of the content size, turned into world space.
    const engine::Point point = building->convertToWorldSpace(
        engine::Point(box.width * building->getAnchorPoint().x, box.height * building->getAnchorPoint().y));
    const engine::Size size = city.cityBuildingSize(buildType);
    // The spotlight covers a third of the building each way: 300 by 150 gives 100 by 50.
    ClipLayer::create(point, engine::Size(size.width / 3, size.height / 3), nullptr);
    guide()->setNewIndexPos1(point, nullptr, nullptr, kind, 80, 0, 0);
}

// Tag 1001 is also kUpperHandTag, so removeTaskHand takes the same hand away. The mark is written
// even without an upper layer.
void TaskIndexController::setHandInBuildingCreatebyBuildId(int buildId, int) {
    engine::Layer* layer = global()->getUpperLayer();
    if (layer && layer->getChildByTag(kBuildingHandTag)) layer->removeChildByTag(kBuildingHandTag, true);
    m_marks["BuildId"] = buildId;
}

void TaskIndexController::askRankFight() {
    // The spinner stays up until the reply; a refusal shows the server's message and opens nothing.
    m_pDesk->request(kRankFightType, nullptr, callfuncO_selector(TaskIndexController::onRankFight),
                     {.spinner = true});
}

// The model is filled before the window opens, so that the window has this reply's data to show.
void TaskIndexController::onRankFight(engine::Object* reply) {
    Singleton<RankFightModel>::instance()->getModelInfo(reply);
    panels()->open(ViewIds::kPlayPorce, PanelArgs{.returnViewId = ViewIds::kBattleEntry});
}
