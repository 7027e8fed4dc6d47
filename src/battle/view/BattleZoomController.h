// BattleZoomController: the battle camera, a touch-driven pan and zoom controller bound to one node (the
// battle map layer). It keeps a bounding rectangle (the content that may be shown) and a window
// rectangle, limits the node's scale, pans the node with the midpoint of two fingers, can zoom with a
// pinch around the pinch point and keeps the content covering the window.
//
// Rules:
// - One finger never moves the node here (the map layer pans itself); a finger that moved at most 15
//   points from where it went down does nothing at all.
// - Two fingers: a change of their distance under 3 points between moves does nothing; otherwise the
//   node follows their midpoint and, with pinch zoom on, scales by the change / 600 around the pinch
//   anchor taken at the first such move of a pinch.
// - mapScaleTo clamps the scale to [minimum, maximum] and keeps the anchor point of the content in
//   place as far as mapMovePosition's clamp allows.
// - The scroll history is never filled by touches (recordScrollPoint stores nothing), so lifting a finger
//   never flings; the fling, the double tap and the zoom on a point are complete and reached from tests
//   (addHistorySample fills the history).
// - The node is not retained: a controller whose node is gone does nothing.
// Main thread only: touches come from the touch dispatcher, updateTime from the scheduler.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/TouchDispatcher.h"

#include <cstdint>

namespace engine {
class Action;
class Touch;
} // namespace engine

// One scroll sample: when (seconds) and where.
struct BattleZoomTimePointStamp {
    float time = 0;
    engine::Point point;
};

class BattleZoomController : public engine::Object, public engine::TouchDelegate {
public:
    static constexpr int kHistorySize = 12;
    static constexpr float kStillRadius = 15;
    static constexpr double kPinchScaleDivisor = 600;

    static BattleZoomController* controllerWithNode(engine::Node* node);
    bool initWithNode(engine::Node* node);
    ~BattleZoomController() override;

    void setBoundingRect(const engine::Rect& rect);
    engine::Rect getBoundingRect() const;
    void setWindowRect(const engine::Rect& rect);
    engine::Rect getWindowRect() const;
    // The smallest scale at which the content still covers the window in both directions.
    float getOptimalZoomOutLimit() const;

    void enableWithTouchPriority(int priority, bool swallow);
    void disable();

    // Position clamp: never right of or above 0, never leaving a gap at the window's right or top.
    void mapMovePosition(const engine::Point& position);
    // Clamped scale around an anchor given in fractions of the node's size.
    void mapScaleTo(float scale, const engine::Point& anchor);
    // Wall-clock milliseconds.
    static int64_t millisecondNow();

    void beginScroll(const engine::Point& nodePoint);
    void updateTime(float dt);
    void endScroll(const engine::Point& nodePoint);
    void recordScrollPoint(engine::Touch* touch);
    engine::Point getHistoricSpeed() const;
    static float vectorsDeviation(const engine::Point& a, const engine::Point& b);
    void beginZoom(const engine::Point& a, const engine::Point& b);
    void endZoom(const engine::Point& a, const engine::Point& b);
    engine::Point getPreLocation(engine::Touch* touch) const;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // What nothing in the battle calls; reached from tests.
    void moveScroll(const engine::Point& point);
    void moveZoom(const engine::Point& a, const engine::Point& b);
    void handleDoubleTapAt(const engine::Point& point);
    void zoomInOnPoint(const engine::Point& point, float duration);
    void zoomOutOnPoint(const engine::Point& point, float duration);
    void zoomOnPoint(const engine::Point& point, float duration, float scale);
    void centerOnPoint(const engine::Point& point);
    void centerOnPoint(const engine::Point& point, float damping);
    void centerOnPoint(const engine::Point& point, float duration, float rate);
    engine::Point boundPos(const engine::Point& point) const;
    void updatePosition(const engine::Point& point);
    // Appends one sample to the ring (the touches never do).
    void addHistorySample(float time, const engine::Point& point);

    float getMaxScale() const { return m_fMaxScale; }
    void setMaxScale(float scale) { m_fMaxScale = scale; }
    float getMinScale() const { return m_fMinScale; }
    void setMinScale(float scale) { m_fMinScale = scale; }
    bool getPinchZoom() const { return m_bPinchZoom; }
    void setPinchZoom(bool on) { m_bPinchZoom = on; }
    bool getCenterOnPinch() const { return m_bCenterOnPinch; }
    float getSwipeSpeedFactor() const { return m_fSwipeSpeedFactor; }
    float getScrollDuration() const { return m_fScrollDuration; }
    float getScrollDamping() const { return m_fScrollDamping; }
    float getPinchDamping() const { return m_fPinchDamping; }
    float getPinchDistanceThreshold() const { return m_fPinchDistanceThreshold; }
    float getZoomRate() const { return m_fZoomRate; }
    float getDoubleTapZoomDuration() const { return m_fDoubleTapZoomDuration; }
    float getScrollTime() const { return m_fScrollTime; }
    int getHistoryCount() const { return m_nHistoryCount; }
    const engine::Point& getGesturePoint() const { return m_gesturePoint; }
    float getPinchStartDistance() const { return m_fPinchStartDistance; }
    float getPinchStartScale() const { return m_fPinchStartScale; }
    bool getAnchorPending() const { return m_bAnchorPending; }
    float getPreviousScale() const { return m_fPreviousScale; }
    int getLiftCount() const { return m_nLiftCount; }
    unsigned int getTouchCount() const { return m_pTouches ? m_pTouches->count() : 0; }
    engine::Action* getScrollAction() const { return m_pScrollAction.get(); }
    bool isScrolling() const { return m_bScrollTimer; }
    engine::Node* getNode() const { return m_pNode.get(); }

private:
    engine::Point nodeSpace(const engine::Point& windowPoint) const;
    engine::Point touchLocation(unsigned int index) const;

    engine::WeakPtr<engine::Node> m_pNode;
    engine::Point m_boundTopRight;
    engine::Point m_boundBottomLeft;
    engine::Point m_winTopRight;
    engine::Point m_winBottomLeft;
    bool m_bCenterOnPinch = true;
    float m_fZoomRate = 0.002f;
    float m_fMaxScale = 1.0f;
    float m_fMinScale = 0.5f;
    float m_fSwipeSpeedFactor = 400.0f;
    float m_fScrollDuration = 0.4f;
    float m_fScrollDamping = 0.4f;
    float m_fPinchDamping = 0.9f;
    float m_fPinchDistanceThreshold = 3.0f;
    float m_fDoubleTapZoomDuration = 0.2f;
    float m_fScrollTime = 0;
    int m_nHistoryCount = 0;
    BattleZoomTimePointStamp m_history[kHistorySize];
    engine::Point m_gesturePoint;
    float m_fPinchStartDistance = 0;
    float m_fPinchStartScale = 0;
    engine::RefPtr<engine::Array> m_pTouches;
    engine::RefPtr<engine::Action> m_pScrollAction;
    int64_t m_nFirstLiftTime = 0;
    int m_nLiftCount = 0;
    engine::Point m_pinchAnchor;
    bool m_bPinchZoom = true;
    float m_fPreviousScale = 0;
    bool m_bAnchorPending = true;
    engine::Point m_touchStart;
    bool m_bScrollTimer = false;
};
