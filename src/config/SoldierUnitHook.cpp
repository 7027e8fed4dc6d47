/*
 * Forwards each request to the one installed reader without caching; a later install replaces it.
 */
#include "config/SoldierUnitHook.h"

namespace {
SoldierUnitFn g_read = nullptr;
}

void installSoldierUnit(SoldierUnitFn read) {
    g_read = read;
}

float soldierUnitNum() {
    return g_read ? g_read() : 0.0f;
}
