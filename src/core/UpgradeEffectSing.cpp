/*
 * Appends each requested kind to the list, repeats included, and logs it.
 */
#include "core/UpgradeEffectSing.h"

#include "engine/Log.h"

void UpgradeEffectSing::setUpgradeEffectType(int kind) {
    m_requested.push_back(kind);
    engine::log("UpgradeEffectSing: level-up effect %d", kind);
}
