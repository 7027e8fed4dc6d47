// FormulaParam: the combat attributes of one army or tower, read by every combat formula. Numbers the
// set-up gives as integers are kept as floats. The four marks are rewritten by the player controller.
#pragma once

class BuffManage;

struct FormulaParam {
    float criticalRate = 0;
    float dodgeRate = 0;
    float criticalDamage = 0;
    float skillHurt = 0;
    float attack = 0;
    float defense = 0;
    float initHP = 0;
    float maxHP = 0;
    float attackFre = 0;
    float moveSpeed = 0;
    float skillTriggerRate = 0;
    float intellect = 0;
    float generalLevel = 0;
    float soldierType = 0;
    float inspire = 0;
    BuffManage* buffManage = nullptr; // not owned; null for towers
    int timeMark = 0;
    int attackMark = 0;
    int hurtMark = 0;
    int skillMark = 0;
};
