// VisitsScene: the scene of a visit to a friend's city: the city map in visit mode (z 1, the one the
// transition prepared, kept as Global's city map and visited map layers), the visit panel (z 3), and, once
// the cross-fade that brought it has ended
// ("FRIEND_SCENE_SWITCH_OVER", handled once), the popup layer (z 7) and top layer (z 8) that Global
// hands to panels, dialogues and chat banners during the visit.
//
// Rules:
// - When the set-up ends the visit is marked as shown; a visit with an arrival award shows "awardTip"
//   (name, favour, coins) 0.5 s later, and the one-key visit results are offered.
// - Its destruction gives back what it lent: Global's popup, top and visited map layers and menu priority,
// the
//   visiting flag (only while the visit controller still exists: it never makes a new one), the visit
//   panel's subscriptions, and the sprite frames and textures no longer used.
// Main thread only.
#pragma once

#include "engine/Scene.h"

namespace engine {
class Layer;
}
class NewCityLayer;
class VisitPanel;

class VisitsScene : public engine::Scene {
public:
    static constexpr float kAwardDelay = 0.5f;

    // New, initialised, auto-released; null when the initialisation fails.
    static VisitsScene* create();
    VisitsScene() = default;
    ~VisitsScene() override;
    bool init() override;
    bool initUI();

    void onEnter() override;
    void onEnterCity(engine::Object*);
    void showAward(float);
    bool isStarted() const { return m_bStarted; }

    engine::Layer* getTopLayer() const { return m_pTopLayer; }
    engine::Layer* getPopupLayer() const { return m_pPopupLayer; }
    NewCityLayer* getCityMapLayer() const { return m_pCityMap; }
    VisitPanel* getVisitPanel() const { return m_pVisitPanel; }

private:
    engine::Layer* m_pTopLayer = nullptr;
    engine::Layer* m_pPopupLayer = nullptr;
    NewCityLayer* m_pCityMap = nullptr;
    VisitPanel* m_pVisitPanel = nullptr;
    bool m_bStarted = false;
};
