#include "battle/rules/BattleNumber.h"

#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <climits>
#include <cmath>

int BattleNumber::toInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int BattleNumber::depthOf(const engine::Point& p) {
    return toInt(100000.0 - 1000.0 * toInt(p.y) - toInt(p.x));
}

int BattleNumber::readInt(const engine::Dictionary* dict, const char* key) {
    return ReplyNumber::intOf(dict, key);
}

float BattleNumber::readFloat(const engine::Dictionary* dict, const char* key) {
    return dict ? dict->valueForKey(key)->floatValue() : 0.0f;
}

double BattleNumber::readDouble(const engine::Dictionary* dict, const char* key) {
    return dict ? dict->valueForKey(key)->doubleValue() : 0.0;
}

std::string BattleNumber::readText(const engine::Dictionary* dict, const char* key) {
    return dict ? std::string(dict->valueForKey(key)->getCString()) : std::string();
}

engine::Dictionary* BattleNumber::readDict(const engine::Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}
