#include "battle/scenes/BattleRunWarSceneEx.h"

BattleRunWarSceneEx* BattleRunWarSceneEx::create() {
    return createScene<BattleRunWarSceneEx>();
}
