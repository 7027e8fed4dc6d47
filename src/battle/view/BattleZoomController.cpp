/*
 * Moves and scales one node in response to touches and keeps it within limits. Touches are kept in
 * arrival order: one finger starts a scroll, and with two or more the first two form a pinch that
 * ccTouchMoved applies straight to the node. There are two ways of limiting: mapMovePosition works
 * from the node's bounding box and the screen size, while boundPos, used by the fling, moveScroll,
 * moveZoom and the centring methods, works from the bounding and window rectangles. Touch
 * positions are window points, but m_gesturePoint is kept in node space. Touches arrive only after
 * enableWithTouchPriority.
 */
#include "battle/view/BattleZoomController.h"

#include "battle/view/BattleZoomControllerScale.h"
#include "core/Global.h"
#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/EaseOut.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <cmath>

using namespace engine;

namespace {

Point midpoint(const Point& a, const Point& b) {
    return Point((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// A zero vector has no direction and comes back as zero, which avoids a division by zero.
Point normalised(const Point& p) {
    const float l = p.length();
    return l > 0 ? p / l : Point();
}

Size scaled(const Size& s, float f) {
    return Size(s.width * f, s.height * f);
}

} // namespace

BattleZoomController* BattleZoomController::controllerWithNode(Node* node) {
    return engine::create<BattleZoomController>(&BattleZoomController::initWithNode, node);
}

bool BattleZoomController::initWithNode(Node* node) {
    if (!node) return false;
    m_pNode = node;
    // Content and window size are read once here. If either changes later, setBoundingRect or
    // setWindowRect has to be called for boundPos to follow.
    const Size content = node->getContentSize();
    m_boundTopRight = Point(content.width, content.height);
    m_boundBottomLeft = Point();
    const Size win = Director::sharedDirector()->getWinSize();
    m_winTopRight = Point(win.width, win.height);
    m_winBottomLeft = Point();
    m_pTouches = Array::create();
    return true;
}

// The scheduler holds its targets weakly: a running updateTime is dropped with the controller.
BattleZoomController::~BattleZoomController() = default;

// Stored as two corners: origin (10, 20) with size (100, 50) gives a top right of (110, 70). The
// getter turns them back into origin and size.
void BattleZoomController::setBoundingRect(const Rect& rect) {
    m_boundBottomLeft = rect.origin;
    m_boundTopRight = Point(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height);
}

Rect BattleZoomController::getBoundingRect() const {
    return Rect(m_boundBottomLeft.x, m_boundBottomLeft.y, m_boundTopRight.x - m_boundBottomLeft.x,
                m_boundTopRight.y - m_boundBottomLeft.y);
}

void BattleZoomController::setWindowRect(const Rect& rect) {
    m_winBottomLeft = rect.origin;
    m_winTopRight = Point(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height);
}

Rect BattleZoomController::getWindowRect() const {
    return Rect(m_winBottomLeft.x, m_winBottomLeft.y, m_winTopRight.x - m_winBottomLeft.x,
                m_winTopRight.y - m_winBottomLeft.y);
}

// The smallest scale at which the bounds still cover the window in both directions, hence the
// larger ratio. A 1024 by 768 window over bounds of 2048 by 1024 gives 0.5 and 0.75, so 0.75; at
// 0.5 the height would be just 512. A side of zero length counts as 1.
float BattleZoomController::getOptimalZoomOutLimit() const {
    const float boundW = m_boundTopRight.x - m_boundBottomLeft.x;
    const float boundH = m_boundTopRight.y - m_boundBottomLeft.y;
    const float rx = boundW != 0 ? (m_winTopRight.x - m_winBottomLeft.x) / boundW : 1.0f;
    const float ry = boundH != 0 ? (m_winTopRight.y - m_winBottomLeft.y) / boundH : 1.0f;
    return rx > ry ? rx : ry;
}

void BattleZoomController::enableWithTouchPriority(int priority, bool swallow) {
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    // A repeated call keeps the first registration, including its priority and swallow flag;
    // changing those takes a disable first.
    if (dispatcher->isTargetedRegistered(this)) return;
    dispatcher->addTargetedDelegate(this, priority, swallow);
}

void BattleZoomController::disable() {
    TouchDispatcher::sharedDispatcher()->removeDelegate(this);
}

// Treats the position as the node's lower left corner and expects a box at least as large as the
// window. With a window 1024 wide and a box 2048 wide, x stays between -1024 and 0: 50 becomes 0
// and -1500 becomes -1024.
void BattleZoomController::mapMovePosition(const Point& position) {
    Node* node = m_pNode.get();
    if (!node) return;
    float x = position.x > 0 ? 0 : position.x;
    float y = position.y > 0 ? 0 : position.y;
    const Size b = node->boundingBox().size;
    const Size win = Director::sharedDirector()->getWinSize();
    if (x < win.width - b.width) x = win.width - b.width;
    if (y < win.height - b.height) y = win.height - b.height;
    node->setPosition(Point(x, y));
}

void BattleZoomController::mapScaleTo(float scale, const Point& anchor) {
    Node* node = m_pNode.get();
    if (!node) return;
    const float t = scale < m_fMinScale ? m_fMinScale : scale;
    const float s = t > m_fMaxScale ? m_fMaxScale : t;
    // Measured before and after the scale is set, so the growth reflects the limited scale. At a
    // scale limit the growth is zero and the node doesn't drift.
    const Size before = node->boundingBox().size;
    node->setScale(s);
    const Size after = node->boundingBox().size;
    const Point growth(after.width - before.width, after.height - before.height);
    // The anchor is a fraction of the box. If the width grows from 2000 to 2200 with an anchor of
    // 0.25, the node moves 50 to the left and the point a quarter of the way across stays put on
    // the screen, unless the edge limits step in.
    mapMovePosition(node->getPosition() - Point(growth.x * anchor.x, growth.y * anchor.y));
}

int64_t BattleZoomController::millisecondNow() {
    const TimeValue now = engine::clock().now();
    return now.seconds * 1000 + now.microseconds / 1000;
}

// Starts a new gesture: the clock and the sample count go back to zero, so samples of an earlier
// scroll can't feed the next fling. Interval 0 makes updateTime run every frame.
void BattleZoomController::beginScroll(const Point& nodePoint) {
    m_fScrollTime = 0;
    m_nHistoryCount = 0;
    m_gesturePoint = nodePoint;
    Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(BattleZoomController::updateTime), this, 0, false);
    m_bScrollTimer = true;
}

void BattleZoomController::updateTime(float dt) {
    m_fScrollTime += dt;
}

// Stops the clock first, whatever follows. A fling then needs at least four samples and a scaled
// speed longer than 5: (3, 4) has a squared length of 25 and is dropped, (4, 4) has 32 and runs.
void BattleZoomController::endScroll(const Point&) {
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(BattleZoomController::updateTime), this);
    m_bScrollTimer = false;
    Node* node = m_pNode.get();
    if (!node || m_nHistoryCount < 4) return;
    const Point v = getHistoricSpeed() * (m_fSwipeSpeedFactor * node->getScale());
    if (v.x * v.x + v.y * v.y <= 25) return;
    // Limited before the move starts, because MoveTo itself knows nothing of the bounds.
    const Point target = boundPos(node->getPosition() + v);
    // Two moves running on one node would both set its position, so the earlier fling is stopped.
    if (m_pScrollAction) node->stopAction(m_pScrollAction.get());
    Action* fling = EaseOut::create(MoveTo::create(m_fScrollDuration, target), 3.0f);
    node->runAction(fling);
    m_pScrollAction = fling;
}

void BattleZoomController::recordScrollPoint(Touch*) {}

void BattleZoomController::addHistorySample(float time, const Point& point) {
    // A ring: once it is full, the new sample overwrites the oldest. m_nHistoryCount goes on
    // counting past the ring size, and the readers limit it themselves.
    BattleZoomTimePointStamp& slot = m_history[m_nHistoryCount % kHistorySize];
    slot.time = time;
    slot.point = point;
    ++m_nHistoryCount;
}

// Walks from the newest sample back and averages over neighbouring pairs. It stops at a gap longer
// than 0.25 seconds, so a pause cuts off what came before it. Without a usable pair the result is
// zero, which starts no fling.
Point BattleZoomController::getHistoricSpeed() const {
    const int samples = m_nHistoryCount < kHistorySize ? m_nHistoryCount : kHistorySize;
    Point sum;
    int counted = 0;
    const BattleZoomTimePointStamp* before = nullptr;
    for (int k = 0; k < samples; ++k) {
        // With three samples in a larger ring, k of 0, 1 and 2 reads slots 2, 1 and 0. The added
        // ring size keeps the remainder from going negative.
        const int index = ((m_nHistoryCount - k - 1) % kHistorySize + kHistorySize) % kHistorySize;
        const BattleZoomTimePointStamp& sample = m_history[index];
        if (before) {
            const float dt = before->time - sample.time;
            if (dt > 0.25f) break;
            // The first three pairs are not tested for direction. After them, a deviation above
            // 0.1, about 11.5 degrees, ends the walk.
            if (k >= 4 && vectorsDeviation(before->point, sample.point) > 0.1f) break;
            sum += (before->point - sample.point) * dt;
            ++counted;
        }
        before = &sample;
    }
    return counted ? sum / static_cast<float>(counted) : Point();
}

// Half the distance between the two unit vectors: 0 for the same direction, about 0.71 for a right
// angle, 1 for opposite ones. Lengths don't matter.
float BattleZoomController::vectorsDeviation(const Point& a, const Point& b) {
    return (normalised(a) - normalised(b)).length() / 2;
}

Point BattleZoomController::nodeSpace(const Point& windowPoint) const {
    Node* node = m_pNode.get();
    return node ? node->convertToNodeSpace(windowPoint) : windowPoint;
}

Point BattleZoomController::touchLocation(unsigned int index) const {
    auto* touch = static_cast<Touch*>(m_pTouches->objectAtIndex(index));
    return touch ? touch->getLocation() : Point();
}

// Records the finger distance and node scale that moveZoom measures against, so it must run again
// whenever the pair of fingers changes.
void BattleZoomController::beginZoom(const Point& a, const Point& b) {
    m_fPinchStartDistance = a.distance(b);
    if (Node* node = m_pNode.get()) m_fPinchStartScale = node->getScale();
    m_gesturePoint = nodeSpace(midpoint(a, b));
}

void BattleZoomController::endZoom(const Point&, const Point&) {}

Point BattleZoomController::getPreLocation(Touch* touch) const {
    const Point previousInView = touch->getPreviousLocationInView();
    // A previous point of exactly (0, 0) is taken as not set. Using the current location makes the
    // finger count as unmoved, where the origin would look like a huge jump.
    if (previousInView.x == 0 && previousInView.y == 0) return touch->getLocation();
    return touch->getPreviousLocation();
}

bool BattleZoomController::ccTouchBegan(Touch* touch, Event*) {
    m_pTouches->addObject(touch);
    // The touch is already in the array, so a count of 1 means this is the first finger.
    if (m_pTouches->count() <= 1) {
        recordScrollPoint(touch);
        beginScroll(nodeSpace(touch->getLocation()));
        m_touchStart = touch->getLocation();
    } else {
        // Cleared before endScroll, whose minimum of four samples then prevents a fling when a
        // second finger lands.
        m_nHistoryCount = 0;
        endScroll(m_gesturePoint);
        m_bAnchorPending = true;
        beginZoom(touchLocation(0), touchLocation(1));
    }
    // Claims the touch; without this the dispatcher would not send its move and end events here.
    return true;
}

void BattleZoomController::ccTouchMoved(Touch* touch, Event*) {
    Node* node = m_pNode.get();
    if (!node) return;
    if (m_pTouches->count() <= 1) {
        // Measured from where the finger landed, not from the last event, so slow movement still
        // adds up until it leaves the still zone.
        const Point d = touch->getLocation() - m_touchStart;
        if (d.x >= -kStillRadius && d.x <= kStillRadius && d.y >= -kStillRadius && d.y <= kStillRadius)
            return;
        recordScrollPoint(touch);
        return;
    }
    auto* first = static_cast<Touch*>(m_pTouches->objectAtIndex(0));
    auto* second = static_cast<Touch*>(m_pTouches->objectAtIndex(1));
    const Point p0 = getPreLocation(first), p1 = getPreLocation(second);
    const Point c0 = first->getLocation(), c1 = second->getLocation();
    // Compares the finger distance with that of the previous event, so the scale builds up step by
    // step. A change below the threshold returns before the pan as well as the zoom.
    const float change = c0.distance(c1) - p0.distance(p1);
    if (std::fabs(change) < m_fPinchDistanceThreshold) return;
    const auto newScale = static_cast<float>(node->getScale() + change / kPinchScaleDivisor);
    // The node follows the midpoint of the fingers: from (500, 300) to (510, 300) it moves 10 to
    // the right, within the edge limits.
    mapMovePosition(node->getPosition() + midpoint(c0, c1) - midpoint(p0, p1));
    // The anchor is worked out once per pinch and then reused, so the zoom centre doesn't wander
    // with the fingers. It comes after the pan because nodeSpace depends on the node's position. A
    // midpoint at 512 in content 2048 wide gives 0.25.
    if (m_bAnchorPending) {
        m_bAnchorPending = false;
        const Point m = nodeSpace(midpoint(c0, c1));
        const Size content = node->getContentSize();
        m_pinchAnchor = Point(content.width != 0 ? m.x / content.width : 0,
                              content.height != 0 ? m.y / content.height : 0);
    }
    if (m_bPinchZoom) mapScaleTo(newScale, m_pinchAnchor);
}

void BattleZoomController::ccTouchEnded(Touch* touch, Event*) {
    // Count and index are read before anything is removed; the branches below rely on both
    // describing the array with the lifted finger still in it.
    const unsigned int count = m_pTouches->count();
    const unsigned int index = m_pTouches->indexOfObject(touch);
    if (count <= 1) {
        recordScrollPoint(touch);
        endScroll(nodeSpace(touch->getLocation()));
        // Stamps a lift only while the count is 0, so later lifts don't overwrite the first time.
        if (m_nLiftCount == 0) {
            m_nFirstLiftTime = millisecondNow();
            m_nLiftCount = 1;
        }
        m_pTouches->removeObject(touch);
        return;
    }
    // With several fingers down, a touch that isn't tracked must not end the pinch of the others.
    if (index == Array::kNotFound) return;
    if (count == 2) {
        endZoom(touchLocation(0), touchLocation(1));
        // The finger that stays takes over as a scroll: if index 1 lifts, 0 goes on, otherwise 1.
        // It is read before the removal, which would shift the indices.
        beginScroll(nodeSpace(touchLocation(index == 1 ? 0 : 1)));
        m_pTouches->removeObjectAtIndex(index);
        return;
    }
    m_bAnchorPending = true;
    m_pTouches->removeObjectAtIndex(index);
    // Fingers are still down, but one of the pinching pair has left and the next in line has moved
    // up. The removal has to come first so that beginZoom reads the new pair. If a later finger
    // lifts, the pair is unchanged and just the anchor is taken afresh.
    if (index <= 1) {
        m_nHistoryCount = 0;
        endScroll(m_gesturePoint);
        beginZoom(touchLocation(0), touchLocation(1));
    }
}

void BattleZoomController::ccTouchCancelled(Touch* touch, Event* event) {
    ccTouchEnded(touch, event);
}

void BattleZoomController::moveScroll(const Point& point) {
    Node* node = m_pNode.get();
    if (!node) return;
    // Both points are in node space, so the difference is multiplied by the scale to get the
    // node's own movement: at scale 0.5 and damping 1, 100 units become 50.
    const Point d = (point - m_gesturePoint) * (m_fScrollDamping * node->getScale());
    updatePosition(node->getPosition() + d);
}

void BattleZoomController::moveZoom(const Point& a, const Point& b) {
    Node* node = m_pNode.get();
    if (!node) return;
    const float change = a.distance(b) - m_fPinchStartDistance;
    if (std::fabs(change) < m_fPinchDistanceThreshold) return;
    // Worked out from the start of the pinch rather than the last event, so calling it again with
    // the same points gives the same scale. If rate times damping were 0.005, fingers 100 further
    // apart would add 0.5.
    float scale = m_fPinchStartScale + change * m_fZoomRate * m_fPinchDamping;
    if (scale > m_fMaxScale)
        scale = m_fMaxScale;
    else if (scale < m_fMinScale)
        scale = m_fMinScale;
    // Saved before the new scale is set, because centerOnPoint derives the growth from the
    // difference between the two.
    m_fPreviousScale = node->getScale();
    node->setScale(scale);
    global()->setScaling(scale);
    if (m_bCenterOnPinch)
        centerOnPoint(m_gesturePoint, m_fScrollDamping);
    else
        updatePosition(node->getPosition());
}

void BattleZoomController::handleDoubleTapAt(const Point& point) {
    Node* node = m_pNode.get();
    if (!node) return;
    // The middle of the range decides: with limits 0.5 and 1.5, a scale below 1.0 zooms in to the
    // maximum, and 1.0 or more zooms out to the minimum.
    if (node->getScale() < (m_fMaxScale + m_fMinScale) / 2)
        zoomInOnPoint(point, m_fDoubleTapZoomDuration);
    else
        zoomOutOnPoint(point, m_fDoubleTapZoomDuration);
}

void BattleZoomController::zoomInOnPoint(const Point& point, float duration) {
    zoomOnPoint(point, duration, m_fMaxScale);
}

void BattleZoomController::zoomOutOnPoint(const Point& point, float duration) {
    zoomOnPoint(point, duration, m_fMinScale);
}

void BattleZoomController::zoomOnPoint(const Point& point, float duration, float scale) {
    Node* node = m_pNode.get();
    if (!node) return;
    // The change is left to an action that receives this controller; if none is created, the scale
    // stays as it is.
    if (BattleZoomControllerScale* action =
            BattleZoomControllerScale::actionWithDurationDurationScaleControllerPoint(duration, scale, this,
                                                                                      point))
        node->runAction(action);
}

void BattleZoomController::centerOnPoint(const Point& point) {
    centerOnPoint(point, 1.0f);
}

void BattleZoomController::centerOnPoint(const Point&, float) {
    Node* node = m_pNode.get();
    if (!node) return;
    const Point m = nodeSpace(m_gesturePoint);
    const Size content = node->getContentSize();
    const float s = node->getScale();
    const float fx = content.width != 0 ? m.x / content.width * s : 0;
    const float fy = content.height != 0 ? m.y / content.height * s : 0;
    const Size grown = scaled(content, s);
    const Size was = scaled(content, m_fPreviousScale);
    const Point growth(grown.width - was.width, grown.height - was.height);
    const Point offset(growth.x * fx * 0.5f, growth.y * fy * 0.5f);
    engine::log("BattleZoomController: centre from (%.1f, %.1f) by (%.1f, %.1f) at (%.1f, %.1f)",
                node->getPosition().x, node->getPosition().y, offset.x, offset.y, m.x, m.y);
    updatePosition(node->getPosition() - offset);
}

void BattleZoomController::centerOnPoint(const Point& point, float duration, float rate) {
    Node* node = m_pNode.get();
    if (!node) return;
    const Rect win = getWindowRect();
    const Point c = nodeSpace(Point(win.getMidX(), win.getMidY()));
    // The target is limited before the move starts, so a point near the edge of the bounds may end
    // up off centre.
    const Point target = boundPos(node->getPosition() + c - point);
    node->runAction(EaseOut::create(MoveTo::create(duration, target), rate));
}

Point BattleZoomController::boundPos(const Point& point) const {
    Node* node = m_pNode.get();
    if (!node) return point;
    const float s = node->getScale();
    const Size content = node->getContentSize();
    const Point anchor = node->getAnchorPoint();
    // Scaling happens around the node's anchor, so the lower left corner shifts by this amount,
    // and both limits are corrected for it. With an anchor of (0, 0) or a scale of 1 it is zero.
    const Point a = Point(content.width * anchor.x, content.height * anchor.y) * (1 - s);
    const Point high = m_boundBottomLeft * s + m_winBottomLeft - a;
    // With a zero anchor, bounds from 0 to 2048 and a window from 0 to 1024, x may run from -1024
    // to 0 at scale 1 and from -512 to 0 at scale 0.75.
    const Point low = -(m_boundTopRight * s - m_winTopRight + a);
    const float x = point.x > high.x ? high.x : point.x < low.x ? low.x : point.x;
    const float y = point.y > high.y ? high.y : point.y < low.y ? low.y : point.y;
    return Point(x, y);
}

// The limits depend on the node's current scale, so a new scale has to be set before this call, as
// moveZoom does.
void BattleZoomController::updatePosition(const Point& point) {
    if (Node* node = m_pNode.get()) node->setPosition(boundPos(point));
}
