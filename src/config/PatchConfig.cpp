/*
 * Builds a conversion record in two steps: the factory creates the object and runs the initializer
 * on it, and the initializer refuses a null row.
 */
#include "config/PatchConfig.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

PatchConfig* PatchConfig::createByCfg(const engine::Dictionary* row) {
    return engine::create<PatchConfig>(&PatchConfig::init, row);
}

bool PatchConfig::init(const engine::Dictionary* row) {
    TableRow r(row);
    if (!r) return false;
    m_ItemId = r.integer("ItemId");
    // Columns count from 1 and elements from 0, so "PatchId1" lands in element 0 and "PatchId4" in
    // element 3.
    for (int i = 0; i < 4; ++i)
        m_PatchId[i] = r.integer("PatchId" + std::to_string(i + 1));
    for (int i = 0; i < 4; ++i)
        m_PatchNum[i] = r.integer("PatchNum" + std::to_string(i + 1));
    m_ConvertItemId = r.integer("ConvertItemId");
    m_ConvertMax = r.integer("ConvertMax");
    m_ConvertMin = r.integer("ConvertMin");
    return true;
}
