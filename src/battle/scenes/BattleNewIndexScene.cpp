#include "battle/scenes/BattleNewIndexScene.h"

BattleNewIndexScene* BattleNewIndexScene::create() {
    return createScene<BattleNewIndexScene>();
}
