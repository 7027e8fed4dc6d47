#include "config/WarBookUpConfig.h"

#include "config/TableRow.h"

WarBookUpConfig* WarBookUpConfig::createByCfg(const engine::Dictionary* row) {
    return TableRow::build<WarBookUpConfig>([row](WarBookUpConfig& p) { return p.init(row); });
}
