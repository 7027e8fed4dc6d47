// NullScene: a debug scene beside the city scene, with two buttons: one releases the feature
// controllers as before a battle and purges the unused pictures, the other goes back to the city
// through the game controller's re-login. Nothing in the game opens it.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

class XButton;

class NullScene : public engine::Layer {
public:
    // A new scene holding a new NullScene; null when it cannot be made.
    static engine::Scene* scene();
    static NullScene* create();
    bool init() override;

    void releaseFeatures();
    void backToCity();

    XButton* getReleaseButton() const { return m_pRelease; }
    XButton* getCityButton() const { return m_pCity; }

private:
    XButton* m_pRelease = nullptr;
    XButton* m_pCity = nullptr;
};
