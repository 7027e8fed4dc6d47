#include "config/SoldCfg.h"

#include "config/base/TableRow.h"
#include "core/base/PlayerPort.h"
#include "engine/Create.h"

SoldCfg* SoldCfg::create(const engine::Dictionary* row) {
    return engine::create<SoldCfg>(&SoldCfg::initCfg, row);
}

bool SoldCfg::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_currencyType = r.integer("CoinType");
    const PlayerPort& player = playerPort();
    int limit = 0;
    if (m_currencyType == 2)
        limit = player.getJCoinLimit();
    else if (m_currencyType == 3)
        limit = player.getCopperLimit();
    else
        return true;
    // Single precision as stored; a share of 1 or more of the 32-bit limit saturates instead of wrapping.
    const float sold = r.real("AddCoin") * static_cast<float>(limit);
    m_soldSum = TableRow::truncate(sold);
    return true;
}
