// BuffFuncManage: a buff's current value from its value V, value function (1..15) and two parameters
// (object, parameter id), and the side totals those parameters read.
//
// Reads 0 where nothing is defined: object 3 without a target, objects outside -2..3, ids 201..204 on an
// army that is not a player, function 11 with int(V) 0 and function 9 with A 0, a side without starting HP.
#pragma once

class ArmyController;
class BuffObj;

class BuffFuncManage {
public:
    static float getAttributeInfoValueEx(const BuffObj& buff);
    static float getFuncParamValue(const BuffObj& buff, int object, float parameter);
    static void setFuncParamValue(const BuffObj& buff, int object, float parameter);

    // Side totals over the battle's armies; side 1 is the local side, any other type the other side.
    static int getTotalAttackCount(int side);
    static int getTotalBeAttackCount(int side);
    static int getTotalSkillCount(int side);
    static float getTotalRelativeHp(int side);
    static int getTotalDeadCount(int side);
    static int getTotalSurviveCount(int side);
    static int getTotalArmyAttack(int side);

private:
    static ArmyController* objectArmy(const BuffObj& buff, int object);
};
