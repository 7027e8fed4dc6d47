// ScenePort: the scenes of the features above the scene switch, made by kind: the intro, the city, a
// friend's city on a visit, the legion fortress map and the battle scene of a BattleServiceSceneType,
// with what a battle needs around its scene (its tables, its pictures, its controller).
//
// Answered by GameScenes (the top of src/), installed by installGameHooks. The default (no features):
// no scene of any kind is made (null), nothing is an intro scene, a visit prepares nothing, the battle
// tables and pictures are not read and a picture load counts as ended. Main thread only.
#pragma once

#include "core/BattleServiceSceneType.h"

namespace engine {
class Dictionary;
class Node;
class Scene;
} // namespace engine

class ScenePort {
public:
    class Default;

    // --- the login road ----------------------------------------------------------------------------
    // A new intro scene; whether a scene holds the intro layer.
    virtual engine::Scene* introScene() = 0;
    virtual bool isIntroScene(engine::Scene* scene) = 0;

    // --- the city and a visit ----------------------------------------------------------------------
    // A new city scene.
    virtual engine::Scene* cityScene() = 0;
    // The city map of a visit built now and kept for the visit scene; a new visit scene on it.
    virtual void prepareVisit() = 0;
    virtual engine::Scene* visitScene() = 0;

    // --- the legion fortress map -------------------------------------------------------------------
    // A new fortress map layer of that city, after a won fight when afterWin is 1.
    virtual engine::Node* fortressMap(int cityId, int afterWin) = 0;

    // --- the battles -------------------------------------------------------------------------------
    // Whether the type has a battle scene of its own.
    virtual bool hasBattleScene(BattleServiceSceneType type) = 0;
    // A new battle scene of the type, the battle controller set up for it with data (its HUD buttons, the
    // battle set-up and the type); null when it could not be made.
    virtual engine::Scene* battleScene(BattleServiceSceneType type, engine::Dictionary* data) = 0;
    // The battle's own tables read now, before a battle asks for them.
    virtual void readBattleTables() = 0;
    // The battle's pictures of data queued; one step of loading them, true once all are loaded.
    virtual void preloadBattle(engine::Dictionary* data) = 0;
    virtual bool loadBattle() = 0;

protected:
    ~ScenePort() = default;
};

class ScenePort::Default : public ScenePort {
public:
    engine::Scene* introScene() override { return nullptr; }
    bool isIntroScene(engine::Scene*) override { return false; }
    engine::Scene* cityScene() override { return nullptr; }
    void prepareVisit() override {}
    engine::Scene* visitScene() override { return nullptr; }
    engine::Node* fortressMap(int, int) override { return nullptr; }
    bool hasBattleScene(BattleServiceSceneType) override { return false; }
    engine::Scene* battleScene(BattleServiceSceneType, engine::Dictionary*) override { return nullptr; }
    void readBattleTables() override {}
    void preloadBattle(engine::Dictionary*) override {}
    bool loadBattle() override { return true; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installScenePort(ScenePort* port);
ScenePort& scenePort();
bool scenePortInstalled();
