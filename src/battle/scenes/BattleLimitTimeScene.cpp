#include "battle/scenes/BattleLimitTimeScene.h"

#include "engine/Create.h"

BattleLimitTimeScene* BattleLimitTimeScene::create() {
    return engine::create<BattleLimitTimeScene>(&BattleLimitTimeScene::init);
}
