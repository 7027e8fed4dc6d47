// CloudScene: the scene every scene switch of a BattleServiceSceneType passes through.
//
// transToCloudScene(type, data, preload) closes the spinner, stops server pushes, freezes the running
// scene under an ExcessiveLayer and cross-fades (0.8 s) into a cloud scene. The cloud scene plays a
// cloud animation; meanwhile it gives the city's controllers back (not for the city, 16), and after
// the cross-fade it preloads the battle's pictures when asked. 2.1 s after it started entering, or on
// the first frame after the preload ended if that is later, it builds the scene of the type, hands the
// battle set-up and the HUD button flags to the battle controller and cross-fades into it (0.8 s; 1.2 s
// into the city), with server pushes on again. Leaving, it announces "CITY_SCENE_SWITCH_OVER"; when it
// is destroyed, "LEGION_BATTLE_SCENE_CHANGE_COMPLETE".
//
// Types without a scene (0 the arena entry, 2, 4 to 6, above 17) log the assertion "error" and go back
// to the city as type 16 does, so the game is never left on the cloud scene with pushes off. A preload
// that has not ended kPreloadLimit seconds after it began is given up (logged) and the switch goes on.
// Main thread only.
#pragma once

#include "core/BattleServiceSceneType.h"
#include "engine/Dictionary.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class CloudScene : public engine::Scene {
public:
    static constexpr float kCrossFade = 0.8f;
    static constexpr float kCityCrossFade = 1.2f;
    static constexpr float kCloudTime = 2.1f;
    static constexpr float kPreloadInterval = 1.0f / 30;
    static constexpr float kPreloadLimit = 20.0f;

    static void transToCloudScene(BattleServiceSceneType type, engine::Dictionary* data, bool preload);
    static CloudScene* create();

    CloudScene();
    ~CloudScene() override;
    bool init() override;

    // Keeps a reference.
    void setData(engine::Dictionary* data) { m_pData = data; }
    engine::Dictionary* getData() const { return m_pData.get(); }
    void setNextSceneType(BattleServiceSceneType type) { m_nextSceneType = type; }
    BattleServiceSceneType getNextSceneType() const { return m_nextSceneType; }
    void setPreloadPending(bool pending) { m_bPreloadPending = pending; }
    bool isPreloadPending() const { return m_bPreloadPending; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    // Run by the scene's own actions 2.1 s after it started entering.
    void finishAction();
    void startLoadResource(float dt);
    void loadingResource(float dt);
    // Builds and shows the next scene; runs once.
    void gotoNextScene();

    engine::Node* getLayoutNode() const { return m_pLayoutNode.get(); }
    engine::Sprite* getAnimationSprite() const { return m_pAnimationSprite.get(); }
    bool hasSwitched() const { return m_bSwitched; }

private:
    void moveClouds();
    void gotoCity();
    void gotoFortressMap();

    engine::RefPtr<engine::Node> m_pLayoutNode;
    engine::RefPtr<engine::Sprite> m_pAnimationSprite;
    BattleServiceSceneType m_nextSceneType = kBattleServiceSceneNone;
    engine::RefPtr<engine::Dictionary> m_pData;
    bool m_bPreloadPending = false;
    bool m_bSwitched = false;
    float m_fPreloadTime = 0;
};
