#include "battle/scenes/BattleBaseSceneEx.h"

bool BattleBaseSceneEx::init() {
    return engine::Scene::init();
}
