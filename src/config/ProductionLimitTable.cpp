/*
 * Turns a table keyed by level into a flat list and answers limit queries by walking it from the
 * front. The level comes from the row's key, the limits from its columns. Reloading empties the
 * list first, so after a failed read queries return 0.
 */
#include "config/ProductionLimitTable.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

ProductionLimitTable::ProductionLimitTable() {
    loadDataFromTable();
}

void ProductionLimitTable::loadDataFromTable() {
    m_list.clear();
    // The reference is held just for this function; the numbers are copied into the list, which
    // does not need the file afterwards.
    engine::RefPtr<engine::Dictionary> file = TableFile::readRelativeHeld("ProductionLimitTable.plist");
    if (!file) return;
    for (engine::DictElement* e : *file) {
        TableRow r(e->getObject());
        tagLIMITITEM item;
        item.level = TableRow::toInt(e->getStrKey());
        item.bingying = r.integer("bingying");
        item.yongbingchu = r.integer("yongbingchu");
        item.gongfang = r.integer("gongfang");
        item.qiejianpu = r.integer("qiejianpu");
        item.dianjiantai = r.integer("dianjiantai");
        item.yanwuchang = r.integer("yanwuchang");
        m_list.push_back(item);
    }
}

int ProductionLimitTable::getBarracksLimitByLevel(int level) {
    for (const auto& item : m_list)
        if (item.level == level) return item.bingying;
    // A caller cannot tell this 0 from a stored limit of 0.
    return 0;
}
