#include "battle/scenes/BattleCorpsFightNpcScene.h"

#include "engine/Create.h"

BattleCorpsFightNpcScene* BattleCorpsFightNpcScene::create() {
    return engine::create<BattleCorpsFightNpcScene>(&BattleCorpsFightNpcScene::init);
}
