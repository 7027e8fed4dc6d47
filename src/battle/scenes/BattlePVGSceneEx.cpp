#include "battle/scenes/BattlePVGSceneEx.h"

#include "engine/Create.h"

BattlePVGSceneEx* BattlePVGSceneEx::create() {
    return engine::create<BattlePVGSceneEx>(&BattlePVGSceneEx::init);
}
