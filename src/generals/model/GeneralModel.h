// GeneralModel: one general of the player.
//
// So far the general's id, its type and its four attributes (force, leadership, speed, wit), which the skill
// texts read; the rest of the record and its filling from replies join this same class. Main thread only.
#pragma once

#include "engine/Object.h"

class GeneralModel : public engine::Object {
public:
    static GeneralModel* create();

    int getGeneralId() const { return m_generalId; }
    void setGeneralId(int id) { m_generalId = id; }
    int getGeneralType() const { return m_generalType; }
    void setGeneralType(int type) { m_generalType = type; }
    int getForceValue() const { return m_forceValue; }
    void setForceValue(int value) { m_forceValue = value; }
    int getLeaderValue() const { return m_leaderValue; }
    void setLeaderValue(int value) { m_leaderValue = value; }
    int getSpeedValue() const { return m_speedValue; }
    void setSpeedValue(int value) { m_speedValue = value; }
    int getWitvalue() const { return m_witValue; }
    void setWitvalue(int value) { m_witValue = value; }

private:
    int m_generalId = 0;
    int m_generalType = 0;
    int m_forceValue = 0;
    int m_leaderValue = 0;
    int m_speedValue = 0;
    int m_witValue = 0;
};
