#include "config/GroundSpeedConfig.h"

#include "config/TableRow.h"

GroundSpeedConfig::GroundSpeedConfig(const engine::Dictionary* row)
    : m_speedCost(TableRow(row).real64("SpeedCost")) {}
