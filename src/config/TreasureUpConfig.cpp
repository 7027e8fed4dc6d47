#include "config/TreasureUpConfig.h"

#include "config/TableRow.h"

TreasureUpConfig* TreasureUpConfig::createByCfg(const engine::Dictionary* row) {
    return TableRow::build<TreasureUpConfig>([row](TreasureUpConfig& p) { return p.init(row); });
}
