#include "battle/scenes/BattleNewIndexScene.h"

#include "core/MusicController.h"
#include "engine/Create.h"

BattleNewIndexScene* BattleNewIndexScene::create() {
    return engine::create<BattleNewIndexScene>(&BattleNewIndexScene::init);
}

BattleNewIndexScene* BattleNewIndexScene::startWithStory() {
    BattleNewIndexScene* scene = create();
    if (scene) Singleton<MusicController>::instance()->playBackgroundMusic(3, true);
    return scene;
}
