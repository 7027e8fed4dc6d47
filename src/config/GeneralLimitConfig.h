// GeneralLimitConfig: the attribute caps of one general level ("config/city/general_Limit.plist"). The file
// has no wit cap.
#pragma once

#include "engine/Dictionary.h"

class GeneralLimitConfig : public engine::Object {
public:
    static GeneralLimitConfig* create(const engine::Dictionary* row);
    bool initWithDictionary(const engine::Dictionary* row);

    int getForce() const { return m_force; }
    void setForce(int v) { m_force = v; }
    int getLeader() const { return m_leader; }
    void setLeader(int v) { m_leader = v; }
    int getSpeed() const { return m_speed; }
    void setSpeed(int v) { m_speed = v; }

private:
    int m_force = 0;
    int m_leader = 0;
    int m_speed = 0;
};
