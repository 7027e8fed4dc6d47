// xMaskSprite: a node (a sprite without picture) that shows what is added to it through a window: every
// child goes into its container, anchored at its lower-left corner, and the container is drawn clipped
// to the view rectangle with the scissor test.
//
// The window: the parent's position plus the view origin, converted to world space through the mask
// sprite, with that point and the view size multiplied by the mask sprite's scale; so a mask sprite at
// the origin of a parent at (x, y) with view origin (-x, -y) clips to the parent's own rectangle, and
// follows the parent when the panel moves it. Default view 300 x 300 at (0, 0).
// Headless: the scissor state (on between beforeDraw and afterDraw, and the last window drawn through)
// is recorded. Its own content size cannot be set; getContainerContentSize answers the container's.
// Main thread only.
#pragma once

#include "engine/Sprite.h"

class xMaskSprite : public engine::Sprite {
public:
    static xMaskSprite* create();

    ~xMaskSprite() override;

    bool init() override;
    // container null: a layer placed by its lower-left corner at (0, 0).
    bool initWithContainer(const engine::Size& viewSize, engine::Node* container);

    void setContentSize(const engine::Size& size) override;
    using engine::Sprite::addChild;
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int zOrder) override;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void visit() override;
    engine::Size getContainerContentSize() const;

    void setViewSize(const engine::Size& size) { m_viewSize = size; }
    const engine::Size& getViewSize() const { return m_viewSize; }
    void setViewRect(const engine::Rect& rect);
    const engine::Point& getViewOrigin() const { return m_viewOrigin; }
    engine::Node* getContainer() const { return m_pContainer; }

    void beforeDraw();
    void afterDraw();
    bool isScissorOn() const { return m_bScissorOn; }
    // The window of the last drawing pass, in world points.
    const engine::Rect& getScissorRect() const { return m_scissorRect; }

private:
    engine::Node* m_pContainer = nullptr;
    engine::Size m_viewSize;
    engine::Point m_viewOrigin;
    bool m_bScissorOn = false;
    engine::Rect m_scissorRect;
};
