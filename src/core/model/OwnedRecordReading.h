// Reading the owned war book and treasure records: integers as integers, the Enhance values as decimal
// text to float, "GeneralId" as a number truncated toward zero (NaN 0, saturated at the int range).
#pragma once

#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <climits>
#include <cmath>

namespace inventory_reading {

inline float floatOf(const engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->floatValue();
}

inline int truncatedOf(const engine::Dictionary* d, const char* key) {
    const double v = d->valueForKey(key)->doubleValue();
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace inventory_reading
