/*
 * Fills one training level's numbers from its table row, column by column.
 */
#include "config/GroundConfig.h"

#include "config/base/TableRow.h"

GroundConfig::GroundConfig(const engine::Dictionary* row) {
    TableRow r(row);
    m_trainExp = r.integer("TrainExp");
    m_trainCost = r.real("TrainCost");
    m_trainNum = r.integer("TrainNum");
}
