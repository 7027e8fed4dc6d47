/*
 * Creates the set-up record and looks up its armies by position.
 */
#include "battle/scenes/BattleServiceModel.h"

#include "engine/Create.h"

BattleServiceModel* BattleServiceModel::create() {
    return engine::create<BattleServiceModel>();
}

engine::Object* BattleServiceModel::getArmiesByID(int index) const {
    // setArmies may have stored null, so that is tested first; negatives go before the cast to
    // unsigned.
    if (!m_pArmies || index < 0 || static_cast<unsigned>(index) >= m_pArmies->count()) return nullptr;
    return m_pArmies->objectAtIndex(static_cast<unsigned>(index));
}
