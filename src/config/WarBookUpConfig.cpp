/*
 * Makes war-book upgrade levels; the reading is UpLevelConfig::init's, unchanged.
 */
#include "config/WarBookUpConfig.h"

#include "engine/Create.h"

WarBookUpConfig* WarBookUpConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<WarBookUpConfig>(&WarBookUpConfig::init, row);
}

bool WarBookUpConfig::init(const engine::Dictionary* row) {
    return UpLevelConfig::init(row);
}
