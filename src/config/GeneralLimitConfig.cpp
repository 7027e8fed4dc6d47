/*
 * Turns one row into the force, leadership and speed caps: create hands the row to
 * initWithDictionary, which overwrites each field and always reports success.
 */
#include "config/GeneralLimitConfig.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

GeneralLimitConfig* GeneralLimitConfig::create(const engine::Dictionary* row) {
    return engine::create<GeneralLimitConfig>(&GeneralLimitConfig::initWithDictionary, row);
}

bool GeneralLimitConfig::initWithDictionary(const engine::Dictionary* row) {
    TableRow r(row);
    m_force = r.integer("FL");
    m_leader = r.integer("LL");
    m_speed = r.integer("SL");
    return true;
}
