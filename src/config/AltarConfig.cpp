/*
 * Fills one altar award from the named columns of a table row.
 */
#include "config/AltarConfig.h"

#include "config/base/TableRow.h"

AltarConfig::AltarConfig(const engine::Dictionary* row) {
    TableRow r(row);
    m_awardNum = r.integer("AwardNum");
    m_awardQuality = r.integer("AwardQuality");
    m_itemId = r.integer("ItemId");
}
