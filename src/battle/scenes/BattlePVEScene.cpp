#include "battle/scenes/BattlePVEScene.h"

BattlePVEScene* BattlePVEScene::create() {
    return createScene<BattlePVEScene>();
}
