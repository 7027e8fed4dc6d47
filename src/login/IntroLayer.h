// IntroLayer: the game's first screen, at launch and after every restart. It takes every touch (priority
// 0, swallowing), sets the player's current scene to 4 and, on the first scheduler tick at or after
// 0.01 s, hands over to the login road once (GameController::welcomeToGameSelect), which opens the channel
// login screen on this same scene.
//
// So far without the loading layout's decorations, the version label, the petals and the loading bar;
// those join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

class IntroLayer : public engine::Layer {
public:
    static constexpr int kLayerTag = 30;

    // A new auto-released scene holding a new intro layer (tag 30).
    static engine::Scene* scene();
    static IntroLayer* create();
    bool init() override;

    void makeTransition(float dt);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};
