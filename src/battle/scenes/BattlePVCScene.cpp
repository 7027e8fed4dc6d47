#include "battle/scenes/BattlePVCScene.h"

BattlePVCScene* BattlePVCScene::create() {
    return createScene<BattlePVCScene>();
}
