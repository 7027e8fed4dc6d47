// SoldierBase: the record of one soldier type as the barracks, formation and unit lists show it.
//
// setData fills the combat values from a soldier row ("newProCfg": Life, Attack, Defense, Speed, each
// read as an integer) and the display ratios ("ratioShow", read as floats); everything else is set by
// the caller. A new record has every number at 0 and an empty name.
#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Dictionary;
}

class SoldierBase : public engine::Object {
public:
    static SoldierBase* create();

    void setData(engine::Dictionary* row);

    uint32_t getsoldierType() const { return m_soldierType; }
    void setsoldierType(uint32_t type) { m_soldierType = type; }
    uint32_t getsoldierLevel() const { return m_soldierLevel; }
    void setsoldierLevel(uint32_t level) { m_soldierLevel = level; }
    std::string getsoldierName() const { return m_soldierName; }
    void setsoldierName(const std::string& name) { m_soldierName = name; }
    int32_t getsoldierLife() const { return m_soldierLife; }
    void setsoldierLife(int32_t life) { m_soldierLife = life; }
    int32_t getsoldierAttack() const { return m_soldierAttack; }
    void setsoldierAttack(int32_t attack) { m_soldierAttack = attack; }
    float getsoldierMoveSpeed() const { return m_soldierMoveSpeed; }
    void setsoldierMoveSpeed(float speed) { m_soldierMoveSpeed = speed; }
    int32_t getsoldierdefense() const { return m_soldierdefense; }
    void setsoldierdefense(int32_t defense) { m_soldierdefense = defense; }
    int32_t getsoldierNum() const { return m_soldierNum; }
    void setsoldierNum(int32_t n) { m_soldierNum = n; }
    int32_t getSoldierStareNum() const { return m_soldierStareNum; }
    void setSoldierStareNum(int32_t n) { m_soldierStareNum = n; }
    int32_t getSoldierSort() const { return m_soldierSort; }
    void setSoldierSort(int32_t sort) { m_soldierSort = sort; }
    int32_t getSoldierPart() const { return m_soldierPart; }
    void setSoldierPart(int32_t part) { m_soldierPart = part; }
    int32_t getClickFlag() const { return m_clickFlag; }
    void setClickFlag(int32_t flag) { m_clickFlag = flag; }
    float getLifeRatio() const { return m_lifeRatio; }
    void setLifeRatio(float r) { m_lifeRatio = r; }
    float getAttackRatio() const { return m_attackRatio; }
    void setAttackRatio(float r) { m_attackRatio = r; }
    float getDefenseRatio() const { return m_defenseRatio; }
    void setDefenseRatio(float r) { m_defenseRatio = r; }
    float getSpeedRatio() const { return m_speedRatio; }
    void setSpeedRatio(float r) { m_speedRatio = r; }

private:
    uint32_t m_soldierType = 0;
    uint32_t m_soldierLevel = 0;
    std::string m_soldierName;
    int32_t m_soldierLife = 0;
    int32_t m_soldierAttack = 0;
    float m_soldierMoveSpeed = 0;
    int32_t m_soldierdefense = 0;
    int32_t m_soldierNum = 0;
    int32_t m_soldierStareNum = 0;
    int32_t m_soldierSort = 0;
    int32_t m_soldierPart = 0;
    int32_t m_clickFlag = 0;
    float m_lifeRatio = 0;
    float m_attackRatio = 0;
    float m_defenseRatio = 0;
    float m_speedRatio = 0;
};
