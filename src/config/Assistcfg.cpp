#include "config/Assistcfg.h"

#include "config/TableRow.h"

Assistcfg* Assistcfg::create(const engine::Dictionary* row) {
    return TableRow::build<Assistcfg>([row](Assistcfg& a) { return a.initCfg(row); });
}

bool Assistcfg::initCfg(const engine::Dictionary* row) {
    TableRow r(row);
    m_id = r.integer("Id");
    m_needGold = r.integer("NeedGold");
    m_needItemId = r.integer("NeedItemId");
    m_needItemNum = r.integer("NeedItemNum");
    m_needUserLevel = r.integer("NeedUserLevel");
    return true;
}
