#include "battle/scenes/BattleWorldBossScene.h"

#include "engine/Create.h"

BattleWorldBossScene* BattleWorldBossScene::create() {
    return engine::create<BattleWorldBossScene>(&BattleWorldBossScene::init);
}
