/*
 * Builds the scenes and nodes that the scene switch asks for by kind. Battles go through
 * kBattleRows, which pairs a battle type with a scene factory and button flags; the other scenes
 * come straight from their feature's own factory. battleScene() makes the scene and then sets up
 * the shared battle controller for it, so the state of a battle lives there and not here.
 * Preloading and loading use the resource manager of that same controller.
 */
#include "GameScenes.h"

#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/EffectAttrConfig.h"
#include "battle/scenes/BattleBossScene.h"
#include "battle/scenes/BattleCorpsFightNpcScene.h"
#include "battle/scenes/BattleCorpsFightPlayerScene.h"
#include "battle/scenes/BattleLimitTimeScene.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "battle/scenes/BattlePVCScene.h"
#include "battle/scenes/BattlePVEScene.h"
#include "battle/scenes/BattlePVGSceneEx.h"
#include "battle/scenes/BattleRunWarSceneEx.h"
#include "battle/scenes/BattleWorldBossScene.h"
#include "battle/view/BattleResManage.h"
#include "boss/LegionFightingFortress.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/NewCityLayer.h"
#include "engine/Create.h"
#include "friends/VisitsScene.h"
#include "login/IntroLayer.h"

namespace {

// The battle scene of a type and the four HUD buttons it shows.
struct BattleRow {
    BattleServiceSceneType type;
    BattleBaseSceneEx* (*create)();
    bool showAuto, showSpeedUp, showSkip, showExit;
};

// Wraps each scene's create() so that its result converts to the base pointer and one function
// pointer type fits every row.
template <typename T> BattleBaseSceneEx* make() {
    return T::create();
}

// A type without a row has no battle scene. Two types may share a scene and differ in buttons: PVE
// and TeamInstance both make BattlePVEScene, but only PVE shows the exit button.
const BattleRow kBattleRows[] = {
    {kBattleServiceScenePVE, &make<BattlePVEScene>, true, true, false, true},
    {kBattleServiceScenePVC, &make<BattlePVCScene>, true, true, false, true},
    {kBattleServiceSceneNewIndex, &make<BattleNewIndexScene>, false, false, false, false},
    {kBattleServiceScenePVG, &make<BattlePVGSceneEx>, true, true, false, true},
    {kBattleServiceSceneLegionBoss, &make<BattleBossScene>, true, true, false, false},
    {kBattleServiceSceneTeamInstance, &make<BattlePVEScene>, true, true, false, false},
    {kBattleServiceSceneHeroTower, &make<BattleRunWarSceneEx>, true, true, false, false},
    {kBattleServiceSceneWorldBoss, &make<BattleWorldBossScene>, true, true, false, false},
    {kBattleServiceSceneCorpsFightNpc, &make<BattleCorpsFightNpcScene>, true, true, false, false},
    {kBattleServiceSceneCorpsFightPlayer, &make<BattleCorpsFightPlayerScene>, true, false, false, false},
    {kBattleServiceSceneLimitTime, &make<BattleLimitTimeScene>, true, true, false, false},
};

const BattleRow* battleRow(BattleServiceSceneType type) {
    for (const BattleRow& row : kBattleRows)
        if (row.type == type) return &row;
    return nullptr;
}

} // namespace

engine::Scene* GameScenes::introScene() {
    return IntroLayer::scene();
}

// The intro is recognised by its tagged layer, not by the scene's own type; a null scene or a
// missing child gives false.
bool GameScenes::isIntroScene(engine::Scene* scene) {
    return scene && dynamic_cast<IntroLayer*>(scene->getChildByTag(IntroLayer::kLayerTag));
}

engine::Scene* GameScenes::cityScene() {
    return CityScene::scene();
}

void GameScenes::prepareVisit() {
    Singleton<CityContext>::instance()->setPreparedCityMap(NewCityLayer::create(false));
}

engine::Scene* GameScenes::visitScene() {
    return VisitsScene::create();
}

engine::Node* GameScenes::fortressMap(int cityId, int afterWin) {
    return engine::create<LegionFightingFortress>(cityId, afterWin);
}

bool GameScenes::hasBattleScene(BattleServiceSceneType type) {
    return battleRow(type) != nullptr;
}

// The scene is made first, so an unknown type or a failed create returns null with the controller
// untouched. The button flags are set before init() and the battle type after it; keep that order.
// For CorpsFightPlayer the flags are auto on, and speed-up, skip and exit off.
engine::Scene* GameScenes::battleScene(BattleServiceSceneType type, engine::Dictionary* data) {
    const BattleRow* row = battleRow(type);
    BattleBaseSceneEx* scene = row ? row->create() : nullptr;
    if (!scene) return nullptr;
    BattleControllerEx* controller = battleController();
    controller->setShowBtnAuto(row->showAuto);
    controller->setShowBtnSpeedUp(row->showSpeedUp);
    controller->setShowBtnSkip(row->showSkip);
    controller->setShowBtnExit(row->showExit);
    controller->init(scene, data, true);
    controller->setBattleType(type);
    return scene;
}

// Asking for the instance is the whole step; the returned pointer is not needed.
void GameScenes::readBattleTables() {
    Singleton<EffectAttrConfig>::instance();
}

void GameScenes::preloadBattle(engine::Dictionary* data) {
    battleController()->getBattleResManage()->preloadBattleResource(data);
}

bool GameScenes::loadBattle() {
    return battleController()->getBattleResManage()->loadBattleResource();
}
