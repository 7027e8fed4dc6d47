#include "buildings/model/InteriorBonusModel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int InteriorBonusModel::getTotalBonus() {
    m_totalBonus = m_vipBonus + m_interBonus + m_generalBonus;
    // A sum that is not a finite number (a part read from "inf" or "nan") counts as no bonus.
    if (!std::isfinite(m_totalBonus)) m_totalBonus = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(m_totalBonus));
    const double thousandths = std::strtod(text, nullptr) * 1000.0;
    // Kept within int so the truncation below is defined.
    m_totalBonus = static_cast<float>(std::fmax(-2.0e9, std::fmin(thousandths, 2.0e9)));
    return static_cast<int>(m_totalBonus);
}
