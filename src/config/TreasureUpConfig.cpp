#include "config/TreasureUpConfig.h"

#include "engine/Create.h"

TreasureUpConfig* TreasureUpConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<TreasureUpConfig>(&TreasureUpConfig::init, row);
}
