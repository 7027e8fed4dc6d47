// CityScene: the city scene's layer, which builds the city's layer stack and stores it in Global.
//
// So far the least the scene switch needs: scene() makes a scene holding the layer; the layer is
// Global's city scene, and once the scene that brought it has left ("CITY_SCENE_SWITCH_OVER", heard from
// the layer's creation on) it marks the current scene as the city. The layer stack, the map and the start of
// the game join this class. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

class CityScene : public engine::Layer {
public:
    // A new auto-released scene with a CityScene layer in it.
    static engine::Scene* scene();
    static CityScene* create();
    ~CityScene() override;

    bool init() override;
    // Whether the city has started (the outgoing scene has left).
    bool isStarted() const { return m_bStarted; }

private:
    void onSwitchOver(engine::Object*);

    bool m_bStarted = false;
};
