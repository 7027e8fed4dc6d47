/*
 * Keeps the city id from the battle's set-up and, once the fight is decided, sends it with the
 * outcome to the fortress map in place of a result panel.
 */
#include "battle/scenes/BattleCorpsFightPlayerScene.h"

#include "battle/rules/BattleControllerEx.h"
#include "core/scenes/CloudScene.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

BattleCorpsFightPlayerScene* BattleCorpsFightPlayerScene::create() {
    return engine::create<BattleCorpsFightPlayerScene>(&BattleCorpsFightPlayerScene::init);
}

void BattleCorpsFightPlayerScene::initBattleData(engine::Dictionary* setup) {
    BattlePVGSceneEx::initBattleData(setup);
    m_cityId = ReplyNumber::intOf(setup, "CityId");
}

engine::Dictionary* BattleCorpsFightPlayerScene::fortressReturn(int city, bool won) {
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::createWithFormat("%d", city), "CityId");
    // Both values go in as decimal strings: a lost attack on city 12 gives "12" and "-1".
    data->setObject(engine::String::createWithFormat("%d", won ? 1 : -1), "AfterWin");
    return data;
}

// The reply is not read; the outcome comes from the battle controller.
void BattleCorpsFightPlayerScene::fightResult(engine::Dictionary*) {
    CloudScene::transToCloudScene(kBattleServiceSceneFortressMap,
                                  fortressReturn(m_cityId, battleController()->isWin()), false);
}
