#include "battle/scenes/BattleCorpsFightNpcScene.h"

BattleCorpsFightNpcScene* BattleCorpsFightNpcScene::create() {
    return createScene<BattleCorpsFightNpcScene>();
}
