/*
 * Copies one bonus row into a record; create makes the object and has initCfg fill it.
 */
#include "config/AssistTersecfg.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

AssistTersecfg* AssistTersecfg::create(const engine::Dictionary* row) {
    return engine::create<AssistTersecfg>(&AssistTersecfg::initCfg, row);
}

bool AssistTersecfg::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    // The percentage is the one column read as a real number, so that it can carry a fraction.
    m_addPercent = r.real("AddPercent");
    m_id = r.integer("Id");
    m_probability = r.integer("Probability");
    m_propertyId = r.integer("PropertyId");
    m_quality = r.integer("Quality");
    return true;
}
