#include "battle/scenes/BattleNewIndexScene.h"

#include "engine/Create.h"

BattleNewIndexScene* BattleNewIndexScene::create() {
    return engine::create<BattleNewIndexScene>(&BattleNewIndexScene::init);
}
