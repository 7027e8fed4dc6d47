// ArmyAI: an army's state machine, run once per frame: 1 standing, 2 moving, 3 fighting, 4 fixing body,
// 5 stunned. It picks the first living army of its position's target row, marches along the
// battlefield's diagonal towards it, fights it while in reach, and stands when stunned (any buff of
// attribute 43) or blocked by an army of its line just in front.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

class ArmyController;

class ArmyAI : public engine::Object {
public:
    enum State { kNone = 0, kStanding = 1, kMoving = 2, kFighting = 3, kFixingBody = 4, kGiddying = 5 };

    void initWithArmy(ArmyController* army);
    void update(float dt);
    void enterState(int state);
    void standing();
    void moving();
    void fighting();
    void fixingBody() {}
    void giddying();
    ArmyController* findTarget() const;
    engine::Point getDestinationByTarget(ArmyController* target) const;
    bool checkCollide(const engine::Point& destination) const;
    bool isCollideFront(ArmyController* other, const engine::Point& destination) const;
    // The point ahead of the army on its way to destination, where another army blocks it.
    engine::Point frontOf(const engine::Point& destination) const;
    void onFuncMovedToTarget();
    void fightTarget(ArmyController* target);
    bool checkFight();
    int willMoveToSide() const;

    int getState() const { return m_state; }
    ArmyController* getTarget() const { return m_pTarget.get(); }

private:
    ArmyController* m_pArmy = nullptr;
    engine::WeakPtr<ArmyController> m_pTarget;
    int m_state = kNone;
    engine::Point m_destination;
};
