/*
 * Turns touches into positions of a container node, whose position is the only record of the
 * scroll offset. Drag steps, glide steps and the final relaxation all pass through
 * setContentOffset(), which applies the bounce rule and leads to didScroll(). A touch goes from
 * ccTouchBegan() through ccTouchMoved() to endTouch(), which either starts the glide timer or
 * settles the container at once. Animated moves run as a tagged action on the container, with a
 * timer on the view reporting their progress.
 */
#include "engine/ScrollView.h"

#include "engine/Create.h"
#include "engine/MoveTo.h"
#include "engine/Scissor.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Marks the offset move among the container's actions, so that stopping it leaves actions with
// other tags running.
constexpr int kOffsetActionTag = 0x5C011;
} // namespace

ScrollView* ScrollView::create() {
    return create(Size(200, 200), nullptr);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return engine::create<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
}

ScrollView::ScrollView() {
    m_eTouchMode = kTouchesOneByOne;
    setSwallowsTouches(false);
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // A second init drops the container of the first, so the view does not end up with two.
    if (m_pContainer) Node::removeChild(m_pContainer.get(), true);
    m_pContainer = container ? container : Layer::create();
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(Point(0, 0));
    m_pContainer->setPosition(Point(0, 0));
    setViewSize(viewSize);
    addChild(m_pContainer.get());
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_tViewSize = size;
    // The qualified call is needed: this class's own setContentSize() would resize the container
    // instead of the view.
    Node::setContentSize(size);
}

// Unlike initWithViewSize(), this does not reset the position: wherever the new container stands
// becomes the current offset.
void ScrollView::setContainer(Node* container) {
    if (!container || container == m_pContainer.get()) return;
    if (m_pContainer) removeChild(m_pContainer.get(), true);
    m_pContainer = container;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(Point(0, 0));
    addChild(m_pContainer.get());
    setViewSize(m_tViewSize);
}

void ScrollView::setContentSize(const Size& size) {
    if (m_pContainer) m_pContainer->setContentSize(size);
}

Size ScrollView::getContentSize() const {
    return m_pContainer ? m_pContainer->getContentSize() : Size();
}

// The scale counts: a 200 point view over 500 points of content gives -300, and -800 once the
// container is scaled by 2. Content of 100 points gives +100, which is above the maximum of 0.
Point ScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    const float sx = m_pContainer ? m_pContainer->getScaleX() : 1;
    const float sy = m_pContainer ? m_pContainer->getScaleY() : 1;
    return Point(m_tViewSize.width - content.width * sx, m_tViewSize.height - content.height * sy);
}

// For content smaller than the view the lower bound is pulled down to 0, as std::clamp needs low
// <= high; the offset is then fixed at 0. With a minimum of +100, relaxed() would instead accept 0
// to 100.
Point ScrollView::clamped(const Point& offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    return Point(std::clamp(offset.x, std::min(low.x, high.x), high.x),
                 std::clamp(offset.y, std::min(low.y, high.y), high.y));
}

// Content smaller than the view may rest anywhere between the two bounds, so a short list stays where
// it was put instead of jumping to one end.
Point ScrollView::relaxed(const Point& offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    return Point(std::clamp(offset.x, std::min(low.x, high.x), std::max(low.x, high.x)),
                 std::clamp(offset.y, std::min(low.y, high.y), std::max(low.y, high.y)));
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    if (!m_pContainer) return;
    // An animated move still running would overwrite the new position on its next step.
    m_pContainer->stopActionByTag(kOffsetActionTag);
    m_pContainer->setPosition(m_bBounceable ? offset : clamped(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    if (!m_pContainer) return;
    const Point target = m_bBounceable ? offset : clamped(offset);
    m_pContainer->stopActionByTag(kOffsetActionTag);
    Action* move = MoveTo::create(std::max(0.0f, duration), target);
    move->setTag(kOffsetActionTag);
    m_pContainer->runAction(move);
    // The action moves the container without passing through setContentOffset(), so this timer is
    // what tells the delegate.
    schedule(schedule_selector(ScrollView::performedAnimatedScroll));
}

void ScrollView::performedAnimatedScroll(float) {
    if (!m_pContainer || !m_pContainer->getActionByTag(kOffsetActionTag))
        unschedule(schedule_selector(ScrollView::performedAnimatedScroll));
    // Also called on the step that finds the move gone, so the delegate hears of the offset where
    // it came to rest.
    didScroll();
}

Point ScrollView::getContentOffset() const {
    return m_pContainer ? m_pContainer->getPosition() : Point();
}

void ScrollView::didScroll() {
    if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

bool ScrollView::hasTouch(const Touch* touch) const {
    return std::any_of(m_vTouches.begin(), m_vTouches.end(),
                       [touch](const RefPtr<Touch>& t) { return t.get() == touch; });
}

// Later events of the dropped touches fail hasTouch() and are ignored, so no glide or relaxation
// follows from them.
void ScrollView::clearTouches() {
    m_vTouches.clear();
    m_bDragging = false;
}

bool ScrollView::visibleWithAncestors() const {
    return isVisibleUpwards();
}

Rect ScrollView::viewRectInWorld() const {
    const Point origin = convertToWorldSpace(Point(0, 0));
    const Point corner = convertToWorldSpace(Point(m_tViewSize.width, m_tViewSize.height));
    // Taking the smaller corner and absolute lengths keeps the size positive when the view is
    // flipped by a negative scale.
    return Rect(std::min(origin.x, corner.x), std::min(origin.y, corner.y), std::fabs(corner.x - origin.x),
                std::fabs(corner.y - origin.y));
}

void ScrollView::visit() {
    if (!m_bVisible) return;
    m_tLastScissor = nodeToWorldTransform().apply(Rect(Point(), m_tViewSize));
    ScissorScope scope(m_tLastScissor);
    Layer::visit();
}

bool ScrollView::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !m_vTouches.empty() || !visibleWithAncestors()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    // A new finger catches a gliding list.
    unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
    m_vTouches.emplace_back(touch);
    m_tTouchPoint = convertTouchToNodeSpace(touch);
    // Cleared so that a glide after this touch cannot start with the speed of an earlier one.
    m_tScrollDistance = Point(0, 0);
    m_bDragging = false;
    m_bTouchMoved = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event*) {
    if (!hasTouch(touch) || !m_pContainer) return;
    const Point now = convertTouchToNodeSpace(touch);
    if (!m_bDragging) {
        const Point fromStart = touch->getLocation() - touch->getStartLocation();
        // The touch point is not advanced below the threshold, so the first drag step covers the
        // whole way: a finger 4 points out moves nothing, and at 9 points the container moves by 9
        // at once (unscaled view).
        if (std::hypot(fromStart.x, fromStart.y) < kDragThreshold) return;
        m_bDragging = true;
    }
    m_bTouchMoved = true;
    Point move = now - m_tTouchPoint;
    m_tTouchPoint = now;
    if (m_eDirection == kScrollViewDirectionNone) return;
    if (m_eDirection == kScrollViewDirectionVertical) move.x = 0;
    if (m_eDirection == kScrollViewDirectionHorizontal) move.y = 0;
    // Stored after the locked axis is zeroed, so the glide keeps to the scroll direction too.
    m_tScrollDistance = move;
    setContentOffset(getContentOffset() + move, false);
}

void ScrollView::endTouch(Touch* touch, bool glide) {
    if (!hasTouch(touch)) return;
    m_vTouches.erase(std::remove_if(m_vTouches.begin(), m_vTouches.end(),
                                    [touch](const RefPtr<Touch>& t) { return t.get() == touch; }),
                     m_vTouches.end());
    // Copied before the flag is cleared: the choice below needs the old value, while
    // deaccelerateScrolling() stops itself if it still finds the flag set.
    const bool dragged = m_bDragging;
    m_bDragging = false;
    if (glide && dragged)
        schedule(schedule_selector(ScrollView::deaccelerateScrolling));
    else
        relocateContainer();
}

void ScrollView::ccTouchEnded(Touch* touch, Event*) {
    endTouch(touch, true);
}

void ScrollView::ccTouchCancelled(Touch* touch, Event*) {
    endTouch(touch, false);
}

// Works per call and ignores the elapsed time. A last move of 10 points is applied as 10, 9.5,
// 9.025 and so on, and falls below 1 after 45 steps, about 180 points in all. Both axes must be
// below the limit before it stops.
void ScrollView::deaccelerateScrolling(float) {
    if (!m_pContainer || m_bDragging) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        return;
    }
    setContentOffset(getContentOffset() + m_tScrollDistance, false);
    m_tScrollDistance = m_tScrollDistance * kDecelerationRate;
    if (std::fabs(m_tScrollDistance.x) < kDecelerationStop &&
        std::fabs(m_tScrollDistance.y) < kDecelerationStop) {
        unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
        relocateContainer();
    }
}

// With a range of -300 to 0, an offset of 40 goes back to 0 and -350 to -300. An offset already
// inside starts no animation.
void ScrollView::relocateContainer() {
    const Point now = getContentOffset();
    const Point target = relaxed(now);
    if (target != now) setContentOffset(target, true);
}

} // namespace engine
