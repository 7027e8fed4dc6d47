#include "battle/scenes/BattleBossScene.h"

BattleBossScene* BattleBossScene::create() {
    return createScene<BattleBossScene>();
}
