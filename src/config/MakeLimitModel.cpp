/*
 * Copies one level's limits from its table row; some columns differ from their fields in name,
 * such as "zhao_CD" for the refresh time.
 */
#include "config/MakeLimitModel.h"

#include "config/base/TableRow.h"

MakeLimitModel::MakeLimitModel(const engine::Dictionary* row) {
    TableRow r(row);
    m_level = r.integer("makelevelid");
    m_barracks = r.integer("barracks");
    m_mercenary = r.integer("mercenaryplace");
    m_gongfang = r.integer("gongfang");
    m_tiejiangpu = r.integer("tiejiangpu");
    m_generaltable = r.integer("generaltable");
    m_yangwuplace = r.integer("yangwuplace");
    m_refreshTime = r.integer("zhao_CD");
}
