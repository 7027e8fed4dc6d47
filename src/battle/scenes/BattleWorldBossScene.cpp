#include "battle/scenes/BattleWorldBossScene.h"

BattleWorldBossScene* BattleWorldBossScene::create() {
    return createScene<BattleWorldBossScene>();
}
