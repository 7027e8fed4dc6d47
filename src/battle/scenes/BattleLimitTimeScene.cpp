#include "battle/scenes/BattleLimitTimeScene.h"

BattleLimitTimeScene* BattleLimitTimeScene::create() {
    return createScene<BattleLimitTimeScene>();
}
