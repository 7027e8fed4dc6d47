/*
 * Passes each request from the lower layers to one of two controllers, guide() for the new-player
 * guide and tasks() for the task guide, fetched anew on every call. It keeps and checks nothing
 * itself, so arguments and results go through unchanged.
 */
#include "guide/GuideControllersPort.h"

#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"

int GuideControllersPort::getFrighGuideProcessID(int fightKind) {
    return guide()->getFrighGuideProcessID(fightKind);
}

void GuideControllersPort::informServerTaskFinish(int eid, int buildingType, int techCategory, int techType) {
    tasks()->informServerTaskFinish(eid, buildingType, techCategory, techType);
}

void GuideControllersPort::removeClipAndNewindexCellByGuid() {
    guide()->removeClipAndNewindexCellByGuid();
}

void GuideControllersPort::removeClipAndNewindexCell() {
    guide()->removeClipAndNewindexCell();
}

void GuideControllersPort::removeTaskIndex() {
    guide()->removeTaskIndex();
}

void GuideControllersPort::removeTaskHand() {
    tasks()->removeTaskHand();
}

void GuideControllersPort::removeTableTag() {
    tasks()->removeTableTag();
}

void GuideControllersPort::removeAndUpdate() {
    tasks()->removeAndUpdate();
}

// Calls a static method, so unlike the other requests it does not go through a controller
// instance.
engine::Point GuideControllersPort::getObjPoint(engine::Node* node, engine::Node* top) {
    return NewIndexController::getObjPoint(node, top);
}

void GuideControllersPort::createClipNewindexCell(const engine::Point& point, const engine::Size& size,
                                                  int kind, int tipId, int layout) {
    guide()->CreateClipNewindexCell(point, size, kind, tipId, layout);
}
