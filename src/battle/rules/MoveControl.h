// MoveControl: an army's timed straight-line mover. Each frame moves the node by velocity x dt while
// time is left; the frame the time runs out it calls back instead (so a march ends up to one frame
// short of its end point).
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

class MoveControl {
public:
    void setNode(engine::Node* node) { m_pNode = node; }
    void start(const engine::Point& velocity, float time, engine::Object* target,
               engine::SEL_CallFunc selector);
    void stop() { m_active = false; }
    void update(float dt);
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    engine::WeakPtr<engine::Node> m_pNode;
    engine::Point m_velocity;
    float m_remainingTime = 0;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFunc m_selector = nullptr;
};
