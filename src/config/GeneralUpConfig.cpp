/*
 * Copies one level's row into number fields through create and initWithDictionary, and picks the
 * training limit that fits an attribute and a work position.
 */
#include "config/GeneralUpConfig.h"

#include "config/base/TableRow.h"
#include "engine/Create.h"

GeneralUpConfig* GeneralUpConfig::create(const engine::Dictionary* row) {
    return engine::create<GeneralUpConfig>(&GeneralUpConfig::initWithDictionary, row);
}

bool GeneralUpConfig::initWithDictionary(const engine::Dictionary* row) {
    TableRow r(row);
    m_exp = r.integer("Exp");
    m_goldTrainCost = r.integer("GoldTrainCost");
    m_normalTrainCost = r.integer("NormalTrainCost");
    m_trainLimit = r.integer("TrainLimit");
    m_otherLimit = r.integer("OtherLimit");
    return true;
}

// Each position has one main attribute: position 2 with attribute 3 gives m_trainLimit, position 2
// with attribute 1 gives m_otherLimit.
int GeneralUpConfig::getTrainLimitByPosition(int attribute, int position) const {
    const bool main = (position == 1 && attribute == 1) || (position == 2 && attribute == 3) ||
                      (position == 3 && attribute == 4) || (position == 4 && attribute == 2);
    return main ? m_trainLimit : m_otherLimit;
}
