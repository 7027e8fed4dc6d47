/*
 * Takes one band's per-second price from its table row, held in double precision.
 */
#include "config/GroundSpeedConfig.h"

#include "config/base/TableRow.h"

GroundSpeedConfig::GroundSpeedConfig(const engine::Dictionary* row)
    : m_speedCost(TableRow(row).real64("SpeedCost")) {}
