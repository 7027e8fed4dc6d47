/*
 * Serves the backpack by passing its two hand calls on to the shared placing and removal.
 */
#include "guide/TaskIndexController.h"

void TaskIndexController::useGeneralProp(const engine::Point& point) {
    createTaskCellAtWorld(1, point, nullptr);
}

void TaskIndexController::removeTaskHandBytag() {
    removeTaskHand();
}
