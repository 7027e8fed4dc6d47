/*
 * Builds the army record through engine::create with the header's defaults.
 */
#include "battle/scenes/BattleServiceForArmyModel.h"

#include "engine/Create.h"

BattleServiceForArmyModel* BattleServiceForArmyModel::create() {
    return engine::create<BattleServiceForArmyModel>();
}
