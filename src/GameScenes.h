// GameScenes: the scenes of every feature by kind, for the scene switch below them (core/ScenePort.h):
// the login road's intro, the city and a friend's city, the legion fortress map and the battle scene
// of each battle type with the HUD buttons it shows. Stateless.
#pragma once

#include "core/ScenePort.h"

class GameScenes final : public ScenePort {
public:
    engine::Scene* introScene() override;
    bool isIntroScene(engine::Scene* scene) override;
    engine::Scene* cityScene() override;
    void prepareVisit() override;
    engine::Scene* visitScene() override;
    engine::Node* fortressMap(int cityId, int afterWin) override;
    bool hasBattleScene(BattleServiceSceneType type) override;
    engine::Scene* battleScene(BattleServiceSceneType type, engine::Dictionary* data) override;
    void readBattleTables() override;
    void preloadBattle(engine::Dictionary* data) override;
    bool loadBattle() override;
};
