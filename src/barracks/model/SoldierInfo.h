// SoldierInfo: a soldier type's numbers for the formation: its count, its type id and the count left over.
// The dictionary form takes nothing from its dictionary; the fields are set one by one.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

class SoldierInfo : public engine::Object {
public:
    SoldierInfo();
    explicit SoldierInfo(engine::Dictionary* unused);

    int getSoldierNum() const { return m_soldierNum; }
    void setSoldierNum(int n) { m_soldierNum = n; }
    int getSoldierId() const { return m_soldierId; }
    void setSoldierId(int id) { m_soldierId = id; }
    int getSoldierRemain() const { return m_soldierRemain; }
    void setSoldierRemain(int n) { m_soldierRemain = n; }

private:
    int m_soldierNum = 0;
    int m_soldierId = 0;
    int m_soldierRemain = 0;
};
