#include "battle/scenes/BattleCorpsFightPlayerScene.h"

#include "engine/Create.h"

BattleCorpsFightPlayerScene* BattleCorpsFightPlayerScene::create() {
    return engine::create<BattleCorpsFightPlayerScene>(&BattleCorpsFightPlayerScene::init);
}
