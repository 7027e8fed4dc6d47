/*
 * Resolves the timeout: a positive override wins, otherwise the environment value is read once, on
 * first need, and kept.
 */
#include "net/base/RequestTimeout.h"

#include <cstdlib>

namespace {
float g_override = 0; // 0: the setting
} // namespace

float RequestTimeout::seconds() {
    if (g_override > 0) return g_override;
    static const float setting = [] {
        const char* value = std::getenv("VELMO_REQUEST_TIMEOUT");
        const float seconds = value ? std::strtof(value, nullptr) : 0;
        // NaN fails both comparisons and so gives the default.
        return seconds > 0 && seconds < 3600 ? seconds : kDefaultSeconds;
    }();
    return setting;
}

void RequestTimeout::set(float seconds) {
    g_override = seconds > 0 ? seconds : 0;
}
