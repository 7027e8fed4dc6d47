// IntroLayer: the game's first screen, at launch and after every restart. It shows the loading layout
// "Loading.ccbi" (root tag 20: children 2 the loading tip and 3 a loading decoration hidden, 6 the
// version label "version: 1.0.1", a constant of the build) and three endless petal emitters, takes
// every touch (priority 0, swallowing), sets the player's current scene to 4 and, on the first scheduler
// tick at or after 0.01 s, hands over to the login road once (GameController::welcomeToGameSelect),
// which opens the channel login screen on this same scene. showLoading switches the layout to its
// loading state: the tip, a bar 122 units wide in child 1 and its animated spark.
//
// Leaving the stage tears the layer down. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class ParticleSystemQuad;
class Scene;
} // namespace engine

class IntroLayer : public engine::Layer {
public:
    static constexpr int kLayerTag = 30;
    static constexpr int kLayoutTag = 20;
    static constexpr int kPetalZ = 10000;
    static constexpr float kBarWidth = 122;

    // A new auto-released scene holding a new intro layer (tag 30).
    static engine::Scene* scene();
    static IntroLayer* create();
    // The intro layer of the running scene (tag 30); null when it shows none.
    static IntroLayer* onRunningScene();
    bool init() override;
    void onExit() override;

    void makeTransition(float dt);
    // One endless emitter of petal picture petalNumber at point (the layer's coordinates).
    engine::ParticleSystemQuad* LoginPetal(const engine::Point& point, int petalNumber);
    // The layout's loading state: tip, bar and spark.
    void showLoading();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The layout (a child, tag 20) and what it holds.
    engine::Node* m_pLayout = nullptr;
    engine::Node* m_pBarHolder = nullptr;
    engine::LabelTTF* m_pTip = nullptr;
    engine::Node* m_pLoadingDecor = nullptr;
    engine::Node* m_pIntroDecor = nullptr;
    engine::Node* m_pPlainDecor = nullptr;
};
