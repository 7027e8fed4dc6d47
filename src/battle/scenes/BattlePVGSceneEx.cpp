#include "battle/scenes/BattlePVGSceneEx.h"

BattlePVGSceneEx* BattlePVGSceneEx::create() {
    return createScene<BattlePVGSceneEx>();
}
