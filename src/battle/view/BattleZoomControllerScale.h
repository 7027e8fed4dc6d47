// BattleZoomControllerScale: the camera's zoom on a point, a scale-to that after each of its steps
// re-centres its controller's node (on the controller's gesture point) until the last step.
// The controller is held weakly: a step after the controller went only scales.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/ScaleTo.h"

class BattleZoomController;

class BattleZoomControllerScale : public engine::ScaleTo {
public:
    static BattleZoomControllerScale* actionWithDurationDurationScaleControllerPoint(
        float duration, float scale, BattleZoomController* controller, const engine::Point& point);
    bool initWithDurationScaleControllerPoint(float duration, float scale, BattleZoomController* controller,
                                              const engine::Point& point);
    void update(float progress) override;

    const engine::Point& getPoint() const { return m_point; }

private:
    engine::WeakPtr<BattleZoomController> m_pController;
    engine::Point m_point;
};
