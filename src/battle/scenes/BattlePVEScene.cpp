#include "battle/scenes/BattlePVEScene.h"

#include "engine/Create.h"

BattlePVEScene* BattlePVEScene::create() {
    return engine::create<BattlePVEScene>(&BattlePVEScene::init);
}
