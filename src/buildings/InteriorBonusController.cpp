#include "buildings/InteriorBonusController.h"

#include "engine/String.h"

#include <string>

double InteriorBonusController::getBonusValue(enumINTERIORTYPE, double value) const {
    return value;
}

void InteriorBonusController::setInteriorInfo(engine::Dictionary* inters) {
    m_pInters = inters ? inters->copy() : nullptr;
}

int InteriorBonusController::getInteriorTotal(enumINTERIORTYPE type) const {
    auto* row = m_pInters ? dynamic_cast<engine::Dictionary*>(m_pInters->objectForKey(std::to_string(type)))
                          : nullptr;
    return row ? row->valueForKey("Total")->intValue() : 0;
}
