#include "battle/scenes/BattleBossScene.h"

#include "engine/Create.h"

BattleBossScene* BattleBossScene::create() {
    return engine::create<BattleBossScene>(&BattleBossScene::init);
}
