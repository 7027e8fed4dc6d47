/*
 * Serves two tables with different lifetimes: the column rows stay in m_pRows after the first
 * successful read, while the bonus table is held only for the duration of one call.
 */
#include "config/AssistConfig.h"

#include "config/AssistTersecfg.h"
#include "config/Assistcfg.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "resources/PathManager.h"

AssistConfig::AssistConfig() : m_pRows(engine::Dictionary::create()) {}

AssistConfig::~AssistConfig() {
    m_pRows->removeAllObjects();
}

void AssistConfig::setAssistInfo() {
    if (m_pRows->count() > 0) return;
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readHeld(Singleton<PathManager>::instance()->getAssistCfgFile());
    if (!file) return;
    for (engine::DictElement* e : *file)
        m_pRows->setObject(e->getObject(), e->getStrKey());
}

Assistcfg* AssistConfig::getAssistCfgByType(int column) {
    setAssistInfo();
    // Column 0 reads row 101 and column 4 reads row 105; the sum is widened so that a large column
    // cannot overflow int.
    engine::Dictionary* row = TableRow::child(m_pRows.get(), static_cast<long long>(column) + 101);
    return row ? Assistcfg::create(row) : nullptr;
}

AssistTersecfg* AssistConfig::getAssistTerseCfgByType(int bonus) {
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readHeld(Singleton<PathManager>::instance()->getAssistTerseCfgFile());
    engine::Dictionary* row = TableRow::child(file, bonus);
    // The record copies its numbers out of row while file still holds the table.
    return row ? AssistTersecfg::create(row) : nullptr;
}
