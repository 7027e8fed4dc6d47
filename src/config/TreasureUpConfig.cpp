/*
 * Makes gem upgrade levels by passing the row through init to UpLevelConfig, adding no fields.
 */
#include "config/TreasureUpConfig.h"

#include "engine/Create.h"

TreasureUpConfig* TreasureUpConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<TreasureUpConfig>(&TreasureUpConfig::init, row);
}

bool TreasureUpConfig::init(const engine::Dictionary* row) {
    return UpLevelConfig::init(row);
}
