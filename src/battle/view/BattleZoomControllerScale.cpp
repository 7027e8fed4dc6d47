/*
 * Each step lets ScaleTo set the new scale first and only then has the controller centre on the
 * point, so the position is worked out for the scale just set.
 */
#include "battle/view/BattleZoomControllerScale.h"

#include "battle/view/BattleZoomController.h"
#include "engine/Create.h"

BattleZoomControllerScale* BattleZoomControllerScale::actionWithDurationDurationScaleControllerPoint(
    float duration, float scale, BattleZoomController* controller, const engine::Point& point) {
    return engine::create<BattleZoomControllerScale>(
        &BattleZoomControllerScale::initWithDurationScaleControllerPoint, duration, scale, controller, point);
}

bool BattleZoomControllerScale::initWithDurationScaleControllerPoint(float duration, float scale,
                                                                     BattleZoomController* controller,
                                                                     const engine::Point& point) {
    // The one scale serves both axes; when the base refuses, the controller and the point stay
    // unset.
    if (!ScaleTo::initWithDuration(duration, scale, scale)) return false;
    m_pController = controller;
    m_point = point;
    return true;
}

void BattleZoomControllerScale::update(float progress) {
    ScaleTo::update(progress);
    BattleZoomController* controller = m_pController.get();
    if (!controller) return;
    // Steps short of progress 1 pass on the controller's damping, while the last one takes the
    // overload without it.
    if (progress < 1)
        controller->centerOnPoint(m_point, controller->getScrollDamping());
    else
        controller->centerOnPoint(m_point);
}
