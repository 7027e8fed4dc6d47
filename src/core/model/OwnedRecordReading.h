// Reading the owned war book and treasure records: integers as integers, the Enhance values as decimal
// text to float, "GeneralId" as a number truncated toward zero (NaN 0, saturated at the int range).
#pragma once

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

namespace inventory_reading {

inline float floatOf(const engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->floatValue();
}

inline int truncatedOf(const engine::Dictionary* d, const char* key) {
    return ReplyNumber::toInt(d->valueForKey(key)->doubleValue());
}

} // namespace inventory_reading
