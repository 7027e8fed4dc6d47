#include "battle/scenes/BattleCorpsFightPlayerScene.h"

BattleCorpsFightPlayerScene* BattleCorpsFightPlayerScene::create() {
    return createScene<BattleCorpsFightPlayerScene>();
}
