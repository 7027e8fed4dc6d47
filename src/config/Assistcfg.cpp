/*
 * Turns one column row into a record of requirements, with create passing the row on to initCfg.
 */
#include "config/Assistcfg.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

Assistcfg* Assistcfg::create(const engine::Dictionary* row) {
    return engine::create<Assistcfg>(&Assistcfg::initCfg, row);
}

bool Assistcfg::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_id = r.integer("Id");
    m_needGold = r.integer("NeedGold");
    m_needItemId = r.integer("NeedItemId");
    m_needItemNum = r.integer("NeedItemNum");
    m_needUserLevel = r.integer("NeedUserLevel");
    // No value is checked here, so filling the record does not report failure.
    return true;
}
