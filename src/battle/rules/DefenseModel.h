// DefenseModel: one defence tower of the battle set-up ("DefenseInfo"), its id the entry's key.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Geometry.h"

class DefenseModel {
public:
    // Until initWithDefenseInfo runs, the numbers are 0, and an attack rate of 0 keeps the tower
    // from firing.
    DefenseModel() = default;
    virtual ~DefenseModel() = default;

    void initWithDefenseInfo(const engine::Dictionary* tower, int id);

    virtual int getAttack() const { return m_attack; }
    // Shots per second; DefenseController waits 1 / this between shots.
    virtual float getAttackFre() const { return m_attackFre; }
    // Compared with the distance across one axis, in the units left after dividing by
    // PointCalculate::axisLength().
    virtual int getAttackDistance() const { return m_attackDistance; }
    virtual int getSoldierLevel() const { return m_soldierLevel; }
    virtual int getSoldierType() const { return m_soldierType; }
    virtual engine::Point getInitPos() const { return m_initPos; }
    virtual engine::Point getInitPxPos() const { return m_initPxPos; }
    virtual int getID() const { return m_id; }
    // Becomes the attacker level in the tower's damage formula.
    virtual int getAvgLevel() const { return m_avgLevel; }

private:
    int m_attack = 0;
    float m_attackFre = 0;
    int m_attackDistance = 0;
    int m_soldierLevel = 0;
    int m_soldierType = 0;
    engine::Point m_initPos;
    engine::Point m_initPxPos;
    int m_id = 0;
    int m_avgLevel = 0;
};
