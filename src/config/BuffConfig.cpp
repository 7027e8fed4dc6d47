#include "config/BuffConfig.h"

#include "config/base/TableRow.h"
#include "resources/LanguageManager.h"

bool BuffConfig::setdata(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return true;
    m_AccType = r.integer("AccType");
    m_BuffLevel = r.integer("BuffLevel");
    m_BuffSort = r.integer("BuffSort");
    m_BuffType = r.integer("BuffType");
    m_BuffValue = r.real("BuffValue");
    m_PersistTime = r.truncated("PersistTime");
    m_SaleIcon = r.truncated("SaleIcon");
    return true;
}

void BuffConfig::setBuffId(int id) {
    m_BuffId = id;
    LanguageManager* language = texts();
    m_name = language->getBuffNameByType(id);
    m_desc = language->getBuffDescByType(id);
}
