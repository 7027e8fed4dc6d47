/*
 * Reads one upgrade row and picks a value from it by quality and kind.
 */
#include "config/UpLevelConfig.h"

#include "config/base/TableRow.h"

bool UpLevelConfig::init(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return false;
    m_Level = r.integer("Level");
    m_Need3 = r.integer("Need3");
    m_Need4 = r.integer("Need4");
    m_Need5 = r.integer("Need5");
    m_Offer3 = r.integer("Offer3");
    m_Offer4 = r.integer("Offer4");
    m_Offer5 = r.integer("Offer5");
    return true;
}

int UpLevelConfig::getByQuality(int quality, int kind) const {
    // Quality 4 with kind 1 gives m_Need4; with kind 0 or 2 it gives m_Offer4.
    const bool need = kind == 1;
    switch (quality) {
    case 3:
        return need ? m_Need3 : m_Offer3;
    case 4:
        return need ? m_Need4 : m_Offer4;
    case 5:
        return need ? m_Need5 : m_Offer5;
    default:
        // A caller cannot tell this 0 from a 0 stored in the row.
        return 0;
    }
}
