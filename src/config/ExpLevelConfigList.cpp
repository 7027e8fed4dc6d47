#include "config/ExpLevelConfigList.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

ExpLevelConfigList::ExpLevelConfigList() : m_pRows(engine::Dictionary::create()) {
    m_pFile = TableFile::readRelative("config/city/tb_cfg_exp_level.plist");
    if (!m_pFile) return;
    for (engine::DictElement* e : *m_pFile)
        if (TableRow::asDictionary(e->getObject())) m_pRows->setObject(e->getObject(), e->getStrKey());
}

ExpLevelConfigList::~ExpLevelConfigList() {
    m_pRows->removeAllObjects();
}

int ExpLevelConfigList::getExp(int level) {
    long long k = static_cast<long long>(level) + 1;
    const long long rows = m_pRows->count();
    if (k > rows) k = rows;
    return TableRow(TableRow::child(m_pRows.get(), k)).integer("Exp");
}
