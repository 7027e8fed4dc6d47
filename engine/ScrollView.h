// A scroll view: a window (the view size) onto a container node that moves under it.
//
// - View size 200 x 200 by default; the view's own content size is the view size, while
//   setContentSize/getContentSize act on the container (the scrollable area).
// - Content offset = the container's position; setting it animated moves the container in 0.15 s (or a
//   given duration). With bounce off, offsets are kept between the minimum (view size - content size,
//   each axis) and (0, 0).
// - The delegate hears of every offset change: at once for a plain set or a drag step, every frame while
//   an animated move or a deceleration runs, and once more when it ends.
// - Touch: on once made; one targeted, non-swallowing registration at the touch priority. A touch is
//   claimed when the view and all its ancestors are visible, the touch lies inside the view's rectangle
//   and no other touch is kept; claimed touches are kept in a list (clearable) until they end, and the
//   last touch point is kept. A drag starts once the touch moved 7 points and then moves the container
//   with the touch along the scroll direction(s).
// - Deceleration: a drag that ends goes on by its last move, kept at 95% each frame until that falls
//   below 1 point; then an offset outside [min, max] relaxes into it in 0.15 s. The glide is a view timer
//   and the relaxation a container action, so unscheduling the view's timers and stopping the container's
//   actions stops the scroll where it is.
// - Clipping: a visit pushes the view's rectangle in world points (its bounding box there when rotated)
//   on the scissor stack around itself and its children, so the container shows only through the view;
//   getLastScissorRect() keeps what the last visit pushed. Hidden views push nothing. Hit tests ignore it.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/Touch.h"

#include <vector>

namespace engine {

enum ScrollViewDirection {
    kScrollViewDirectionNone = -1,
    kScrollViewDirectionHorizontal = 0,
    kScrollViewDirectionVertical = 1,
    kScrollViewDirectionBoth = 2,
};

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

class ScrollView : public Layer {
public:
    static constexpr float kAnimationDuration = 0.15f;
    static constexpr float kDragThreshold = 7.0f;
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kDecelerationStop = 1.0f;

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

    // Not owned; null silences the notices.
    void setDelegate(ScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_pDelegate; }

    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return Point(0, 0); }

    bool isDragging() const { return m_bDragging; }
    bool isTouchMoved() const { return m_bTouchMoved; }

    // The touches this view has claimed and not yet seen end.
    unsigned int getTouchCount() const { return static_cast<unsigned int>(m_vTouches.size()); }
    bool hasTouch(const Touch* touch) const;
    void clearTouches();
    // The last touch point, in the view's own coordinates.
    const Point& getTouchPoint() const { return m_tTouchPoint; }

    void visit() override;
    const Rect& getLastScissorRect() const { return m_tLastScissor; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    // Tells the delegate; subclasses that lay out on scrolling override it and call this.
    virtual void didScroll();
    bool visibleWithAncestors() const;
    Rect viewRectInWorld() const;
    // The offset brought within [min, max] on each axis, whichever bound is larger.
    Point relaxed(const Point& offset) const;

private:
    Point clamped(const Point& offset) const;
    void endTouch(Touch* touch, bool glide);
    void relocateContainer();
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);

    RefPtr<Node> m_pContainer;
    Size m_tViewSize{200, 200};
    ScrollViewDirection m_eDirection = kScrollViewDirectionBoth;
    ScrollViewDelegate* m_pDelegate = nullptr;
    bool m_bBounceable = true;
    bool m_bDragging = false;
    bool m_bTouchMoved = false;
    std::vector<RefPtr<Touch>> m_vTouches;
    Point m_tTouchPoint;
    Point m_tScrollDistance;
    Rect m_tLastScissor;
};

} // namespace engine
