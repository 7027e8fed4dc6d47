// A scroll view: a window (the view size) onto a container node that moves under it.
//
// - View size 200 x 200 by default; the view's own content size is the view size, while
//   setContentSize/getContentSize act on the container (the scrollable area).
// - Content offset = the container's position; setting it animated moves the container in 0.15 s.
//   With bounce off, offsets are kept between the minimum (view size - content size, each axis) and
//   (0, 0).
// - Touch: on once made; one targeted, non-swallowing registration at the touch priority. A touch is claimed
// when the
//   view and all its ancestors are visible and the touch lies inside the view's rectangle; one touch at
//   a time. A drag starts once the touch moved 7 points and then moves the container with the touch
//   along the scroll direction(s).
// Headless: nothing is clipped or drawn. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {

enum ScrollViewDirection {
    kScrollViewDirectionNone = -1,
    kScrollViewDirectionHorizontal = 0,
    kScrollViewDirectionVertical = 1,
    kScrollViewDirectionBoth = 2,
};

class ScrollView : public Layer {
public:
    static constexpr float kAnimationDuration = 0.15f;
    static constexpr float kDragThreshold = 7.0f;

    static ScrollView* create();
    // A null container gets an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ScrollView();

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_tViewSize; }
    // Replaces the container (the old one is removed); null is ignored.
    void setContainer(Node* container);
    Node* getContainer() const { return m_pContainer.get(); }
    // The container's size.
    void setContentSize(const Size& size) override;
    Size getContentSize() const override;

    void setDirection(ScrollViewDirection direction) { m_eDirection = direction; }
    ScrollViewDirection getDirection() const { return m_eDirection; }
    void setBounceable(bool bounce) { m_bBounceable = bounce; }
    bool isBounceable() const { return m_bBounceable; }

    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return Point(0, 0); }

    bool isDragging() const { return m_bDragging; }
    bool isTouchMoved() const { return m_bTouchMoved; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    Point clamped(const Point& offset) const;
    bool visibleWithAncestors() const;
    Rect viewRectInWorld() const;

    RefPtr<Node> m_pContainer;
    Size m_tViewSize{200, 200};
    ScrollViewDirection m_eDirection = kScrollViewDirectionBoth;
    bool m_bBounceable = true;
    bool m_bDragging = false;
    bool m_bTouchMoved = false;
    Touch* m_pTouch = nullptr; // the claimed touch, for identity only
    Point m_tTouchPoint;
};

} // namespace engine
