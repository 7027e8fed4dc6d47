#include "battle/scenes/BattlePVEScene.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/NetworkManage.h"
#include "battle/rules/PlayerController.h"
#include "engine/Create.h"

BattlePVEScene* BattlePVEScene::create() {
    return engine::create<BattlePVEScene>(&BattlePVEScene::init);
}

void BattlePVEScene::initBattleData(engine::Dictionary* setup) {
    BattleBaseSceneEx::initBattleData(setup);
    Singleton<BattleControllerEx>::instance()->getRightPlayer()->initWithPveNPC(0);
}

void BattlePVEScene::fightEnd(float dt) {
    BattleBaseSceneEx::fightEnd(dt);
    if (isCurrentBattle())
        Singleton<BattleControllerEx>::instance()->getNetworkManage()->sendFinalVerification();
}
