/*
 * Makes the model through the engine's create helper.
 */
#include "battle/scenes/BattleSelectSceneModel.h"

#include "engine/Create.h"

BattleSelectSceneModel* BattleSelectSceneModel::create() {
    return engine::create<BattleSelectSceneModel>();
}
