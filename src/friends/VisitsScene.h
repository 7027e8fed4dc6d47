// VisitsScene: the scene of a visit to a friend's city.
//
// So far the least the curtain needs: the scene, which subscribes to "FRIEND_SCENE_SWITCH_OVER" when
// it enters and starts once that comes (the cross-fade that brought it has ended). The visited city
// joins this same class.
// Main thread only.
#pragma once

#include "engine/Scene.h"

class VisitsScene : public engine::Scene {
public:
    // New, initialised, auto-released; null when the initialisation fails.
    static VisitsScene* create();
    VisitsScene() = default;
    ~VisitsScene() override;

    void onEnter() override;
    void onExit() override;
    bool isStarted() const { return m_bStarted; }

private:
    void onSwitchOver(engine::Object*);

    bool m_bStarted = false;
};
