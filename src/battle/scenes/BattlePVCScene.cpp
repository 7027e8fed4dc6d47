#include "battle/scenes/BattlePVCScene.h"

#include "engine/Create.h"

BattlePVCScene* BattlePVCScene::create() {
    return engine::create<BattlePVCScene>(&BattlePVCScene::init);
}
