// GoodsConfig: the market offers of "config/city/shopSale.plist".
#include "config/GoodsConfig.h"

#include "config/SellGold.h"
#include "config/SellPropEquipcfg.h"
#include "config/SellResourcecfg.h"
#include "config/base/TableRow.h"

engine::Dictionary* GoodsConfig::shopSection(const char* name) {
    return TableRow::child(m_shopFile.load(), name);
}

// The id is the row's key in the section, so one look-up is enough. The row is tested first, and
// SellGold::create is never called with null.
SellGold* GoodsConfig::getGoldByType(int id) {
    engine::Dictionary* row = TableRow::child(shopSection("Gold"), id);
    return row ? SellGold::create(row) : nullptr;
}

SellPropEquipcfg* GoodsConfig::getPropEquipcfgByType(int id) {
    engine::Dictionary* row = TableRow::child(shopSection("Goods"), id);
    return row ? SellPropEquipcfg::create(row) : nullptr;
}

SellPropEquipcfg* GoodsConfig::getLotteryByType(int id) {
    engine::Dictionary* row = TableRow::child(shopSection("Lottery"), id);
    return row ? SellPropEquipcfg::create(row) : nullptr;
}

// The goods id is a field of the offer, not its key, so the section is scanned. If several offers
// sell the same goods, the first one scanned is returned.
SellPropEquipcfg* GoodsConfig::getPropEquipcfgByGoodId(int goodsId) {
    return TableRow::scanRecords(shopSection("Goods"), SellPropEquipcfg::create,
                                 [goodsId](SellPropEquipcfg* cfg) { return cfg->getGoodsId() == goodsId; });
}

SellResourcecfg* GoodsConfig::getResourcecfgByType(int position) {
    return TableRow::scanRecords(shopSection("Res"), SellResourcecfg::create,
                                 [position](SellResourcecfg* cfg) { return cfg->getPosition() == position; });
}

// The percentage is compared exactly, so addPercent must be the very value the record holds; a
// float that differs in its last bit finds nothing.
SellResourcecfg* GoodsConfig::getSellResourcecfgByTypePer(int coinType, float addPercent) {
    return TableRow::scanRecords(shopSection("Res"), SellResourcecfg::create, [=](SellResourcecfg* cfg) {
        return cfg->getCoinType() == coinType && cfg->getAddPercent() == addPercent;
    });
}

engine::Dictionary* GoodsConfig::getNexPercenceByType(int coinType, int tenths) {
    engine::Dictionary* res = shopSection("Res");
    if (!res) return nullptr;
    // Dividing by 10.0 keeps the fraction: 3 tenths become 0.3, where integer division would give
    // 0. The cast rounds to float before the exact comparison with the row's value below.
    const float target = static_cast<float>(tenths / 10.0);
    // Rows are fetched by number, so they must be keyed from 1 up without gaps: with three rows,
    // the keys 1, 2 and 3 are tried and no others. The lowest matching key wins.
    for (unsigned int i = 1; i <= res->count(); ++i) {
        TableRow row(TableRow::child(res, static_cast<long long>(i)));
        // An empty row must not reach the comparison, where its absent fields could pass for a
        // percentage and coin type of 0.
        if (!row || row.dictionary()->count() == 0) continue;
        if (row.real("AddPercent") == target && row.integer("CoinType") == coinType)
            return const_cast<engine::Dictionary*>(row.dictionary());
    }
    // No price row: the caller reads nothing rather than the section's empty "kPrice1".
    return nullptr;
}

// Shop type 2 gives a new dictionary, empty when the section is missing. The other known types
// give the table's own section, or null, and a change made to it would change the table.
engine::Dictionary* GoodsConfig::getshopsaleCfgByType(int shopType) {
    switch (shopType) {
    case 1:
        return shopSection("Gold");
    case 2: {
        engine::Dictionary* out = engine::Dictionary::create();
        TableRow::scanRecords(shopSection("Res"), SellResourcecfg::create, [out](SellResourcecfg* cfg) {
            // Records with a position below 1 are left out. Returning false afterwards keeps the
            // scan going through the whole section.
            if (cfg->getPosition() >= 1) out->setObject(cfg, static_cast<intptr_t>(cfg->getPosition()));
            return false;
        });
        return out;
    }
    case 3:
        return shopSection("Goods");
    case 4:
    case 5:
        return shopSection("Lottery");
    default:
        return nullptr;
    }
}
