/*
 * Fills a tower's record from its set-up entry, overwriting every field; the id is passed in
 * because it is not read from the entry.
 */
#include "battle/rules/DefenseModel.h"

#include "battle/rules/BattleNumber.h"

void DefenseModel::initWithDefenseInfo(const engine::Dictionary* tower, int id) {
    using N = BattleNumber;
    m_initPos =
        engine::Point(static_cast<float>(N::readInt(tower, "x")), static_cast<float>(N::readInt(tower, "y")));
    // A second position beside x and y; DefenseController uses this one as the world position
    // while it has no view.
    m_initPxPos = engine::Point(static_cast<float>(N::readInt(tower, "initX")),
                                static_cast<float>(N::readInt(tower, "initY")));
    m_attack = N::readInt(tower, "Attack");
    m_attackFre = N::readFloat(tower, "AttackFre");
    m_attackDistance = N::readInt(tower, "AttackDistance");
    m_soldierLevel = N::readInt(tower, "SoldierLevel");
    m_soldierType = N::readInt(tower, "SoldierType");
    m_avgLevel = N::readInt(tower, "AvgLevel");
    m_id = id;
}
