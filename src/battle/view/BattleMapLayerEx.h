// BattleMapLayerEx: the bottom layer of a battle scene: the battlefield picture of the battle's map id,
// panned by the player's fingers, framed by the battle camera (BattleZoomController) and pulsed by the
// screen-shake event of the attack effects.
//
// Rules:
// - Touches: targeted at priority -100, swallowing; every touch is claimed and shows the touch effect at
//   the touched map point. The camera sits at -110 without swallowing, so it sees each touch first.
// - Panning: each touch pans by its own movement; x and y never above 0 and never leaving a gap at the
//   window's right or top edge (that bound last, so a map smaller than the window sits top-right).
// - The camera's minimum and maximum scale are both max(best scale, 1.0) and its pinch zoom is off;
//   zoomCamera alone goes past them (the opening zoom), and a shake ends it at that limit.
// - A missing map picture, or a map id of 0 or below (no picture asked for), gives an empty map of the
//   window size (logged); pan, camera and layers work on.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Object.h"

class BattleZoomController;

namespace engine {
class Sprite;
} // namespace engine

class BattleMapLayerEx : public engine::Layer {
public:
    static constexpr int kTouchPriority = -100;
    static constexpr int kCameraTouchPriority = -110;
    static constexpr double kShakeScale = 1.025;
    static constexpr float kShakeSeconds = 0.02f;

    static BattleMapLayerEx* create();
    BattleMapLayerEx();
    ~BattleMapLayerEx() override;
    bool init() override;

    // "1024_768/battle/battleMap/map<id>.jpg"
    static std::string mapPathOf(int mapId);
    void initWithMapID(int mapId);
    void zoomCamera(float scale, float duration);
    void shake(engine::Object* object);
    void regainScale(float dt);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Size getMapSize() const { return m_mapSize; }
    virtual float getBestScale() const { return m_fBestScale; }

    // A staggered grid: rows h/2 apart, odd rows shifted right by w/2. Nothing in the battle uses them;
    // a cell size of 0 or less gives the origin.
    static engine::Point gridToPoint(int w, int h, const engine::Point& cell);
    static engine::Point pointToGrid(int w, int h, const engine::Point& point);

    engine::Sprite* getMapSprite() const { return m_pMapSprite; }
    BattleZoomController* getCamera() const { return m_pCamera.get(); }
    float getShakeBaseScale() const { return m_fShakeBaseScale; }

private:
    engine::Sprite* m_pMapSprite = nullptr;
    engine::RefPtr<BattleZoomController> m_pCamera;
    engine::Size m_mapSize;
    float m_fBestScale = 1.0f;
    float m_fShakeBaseScale = 1.0f;
};
