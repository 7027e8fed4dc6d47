#include "config/CommonTraincfg.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

CommonTraincfg* CommonTraincfg::create(const engine::Dictionary* row, int form) {
    return engine::create<CommonTraincfg>(&CommonTraincfg::initCfg, row, form);
}

bool CommonTraincfg::initCfg(const engine::Dictionary* row, int form) {
    TableRow r(row);
    if (!r) return true;
    if (form == 1) {
        m_costValue = r.integer("CostValue");
        m_maxTotalAttr = r.integer("MaxTotalAttr");
        m_minTotalAttr = r.integer("MinTotalAttr");
        return true;
    }
    m_costId1 = r.integer("CostId1");
    m_costId2 = r.integer("CostId2");
    m_costNum1 = r.integer("CostNum1");
    m_costNum2 = r.integer("CostNum2");
    m_costType1 = r.integer("CostType1");
    m_costType2 = r.integer("CostType2");
    m_maxExp = r.integer("MaxExp");
    m_forward = r.integer("Degree");
    return true;
}
