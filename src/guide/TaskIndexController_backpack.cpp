#include "guide/TaskIndexController.h"

void TaskIndexController::useGeneralProp(const engine::Point& point) {
    setButtonPos(point, getNumbyTag("t_buildtype"), 2, nullptr);
}

void TaskIndexController::removeTaskHandBytag() {
    removeTaskHand();
}
