// CreateSoldierLayer: soldiers patrolling the city along one of four fixed routes (2, 4, 6 or 8, three
// legs each) in a repeating cycle: a cycle picks a route from the engine's seeded generator, clears the
// layer and starts the first leg; the removal steps run on a 0.93 s timer, and when the last leaving
// soldier is gone the next cycle starts 30 s later.
//
// Placing soldiers on a leg and walking them along it are empty steps, so the lists stay empty, no
// soldier is ever shown and, after the first cycle, nothing is scheduled. No city scene places the layer
// yet. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Object.h"

namespace engine {
class Action;
class Array;
class Sprite;
} // namespace engine

class CreateSoldierLayer : public engine::Layer {
public:
    struct Leg {
        engine::Point from, to;
    };
    static constexpr float kStepSeconds = 0.93f;
    static constexpr float kCycleSeconds = 30.0f;

    static CreateSoldierLayer* create();
    ~CreateSoldierLayer() override;
    bool init() override;

    // The route of a draw of lrand48's range: r = whole part of draw / 2^31 x 100, v = r mod 9, 0 becomes
    // 2 and an odd v is raised by one.
    static int routeOf(long draw);
    // Leg 1 to 3 of route 2, 4, 6 or 8; null for any other.
    static const Leg* legOf(int route, int leg);

    void SoldierPatrol(float);
    void RemoveLastSoldier(float);
    void removeSoldier();
    void showSoldier();
    void removeSoldierOneByOne();
    void monitorSoldier(int stage);
    // Empty: no soldier is placed or walked.
    void createSoldierFromTo(const engine::Point&, const engine::Point&, int) {}
    void moveToAndrunAction(const engine::Point&, const engine::Point&, int, engine::Sprite*, int) {}
    // The endless walk of sheet "patrol/N_030_W_<n>": six frames at 0.1 s.
    engine::Action* soldierAction(int n);

    int getRoute() const { return m_route; }
    int getStage() const { return m_stage; }
    int getCycles() const { return m_cycles; }
    engine::Array* getWalking() const { return m_pWalking.get(); }
    engine::Array* getLeaving() const { return m_pLeaving.get(); }

private:
    engine::RefPtr<engine::Array> m_pWalking;
    engine::RefPtr<engine::Array> m_pLeaving;
    int m_stage = 1;
    int m_walkingCount = 0;
    int m_route = 2;
    int m_cycles = 0;
};
