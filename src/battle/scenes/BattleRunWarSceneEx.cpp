#include "battle/scenes/BattleRunWarSceneEx.h"

#include "engine/Create.h"

BattleRunWarSceneEx* BattleRunWarSceneEx::create() {
    return engine::create<BattleRunWarSceneEx>(&BattleRunWarSceneEx::init);
}
