// Bastions: a bastion of a battle set-up (id, type, maximum life, defence). Declared for the set-up records;
// no battle builds one. Main thread only.
#pragma once

#include "engine/Object.h"

class Bastions : public engine::Object {
public:
    static Bastions* create();

    int getBastionId() const { return m_bastionId; }
    void setBastionId(int v) { m_bastionId = v; }
    int getType() const { return m_type; }
    void setType(int v) { m_type = v; }
    int getMaxHP() const { return m_maxHP; }
    void setMaxHP(int v) { m_maxHP = v; }
    int getDefense() const { return m_defense; }
    void setDefense(int v) { m_defense = v; }

private:
    int m_bastionId = 0;
    int m_type = 0;
    int m_maxHP = 0;
    int m_defense = 0;
};
