/*
 * Integer conversion and integer reads are forwarded to ReplyNumber, while floats, doubles and
 * texts come from the engine's value objects; these other readers check for a null dictionary
 * themselves.
 */
#include "battle/rules/BattleNumber.h"

#include "engine/String.h"
#include "net/base/ReplyNumber.h"

int BattleNumber::toInt(double value) {
    return ReplyNumber::toInt(value);
}

int BattleNumber::depthOf(const engine::Point& p) {
    // Both coordinates are truncated before they are combined, so (250.7, 120.9) gives 100000 -
    // 120000 - 250 = -20250.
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
