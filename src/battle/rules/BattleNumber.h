// BattleNumber: the battle's one float-to-int conversion and its readers of set-up scalars.
//
// toInt truncates toward zero, reads NaN as 0 and saturates at the int range, so a broken number from a
// server or a table can never reach undefined behaviour. The readers take a key's text the way every
// set-up scalar is carried: a missing key or a container reads 0 (texts: empty).
#pragma once

#include "engine/Dictionary.h"
#include "engine/Geometry.h"

#include <string>

class BattleNumber {
public:
    static int toInt(double value);
    // Depth of a battle object at p: 100000 - 1000 trunc(y) - trunc(x), lower objects in front.
    static int depthOf(const engine::Point& p);
    static int readInt(const engine::Dictionary* dict, const char* key);
    static float readFloat(const engine::Dictionary* dict, const char* key);
    static double readDouble(const engine::Dictionary* dict, const char* key);
    static std::string readText(const engine::Dictionary* dict, const char* key);
    // The dictionary under key, or null.
    static engine::Dictionary* readDict(const engine::Dictionary* dict, const char* key);
};
