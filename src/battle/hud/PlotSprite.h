// PlotSprite: wipes a sprite in from its left edge at a speed in points a second (its texture rectangle
// grows from nothing to its full width), pauses, then tells its delegate with the reveal's type.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

class PlotSpriteDelegate {
public:
    virtual ~PlotSpriteDelegate() = default;
    virtual void plotShowFinish(int type) = 0;
};

class PlotSprite : public engine::Node {
public:
    static PlotSprite* create();
    void setDelegate(PlotSpriteDelegate* delegate) { m_pDelegate = delegate; }
    void setSprite(engine::Sprite* sprite, int type);
    void start(float speed, float pause);
    void stop();

private:
    void onShow(float dt);
    void onNext(float dt);

    PlotSpriteDelegate* m_pDelegate = nullptr;
    engine::RefPtr<engine::Sprite> m_pSprite;
    float m_speed = 0;
    float m_elapsed = 0;
    engine::Size m_full;
    int m_type = 0;
    float m_pause = 0;
    float m_width = 0;
};
