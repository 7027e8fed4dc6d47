/*
 * Turns a touch into a value and a value into picture positions. The touch handlers pass a point
 * through valueForLocation() to setValue(), which clamps it, lays the pictures out and reports a
 * change. The setters of the bounds end in setValue() too, so the value stays within them.
 */
#include "engine/ControlSlider.h"

#include "engine/Create.h"
#include "engine/Touch.h"

#include <algorithm>

namespace engine {

ControlSlider* ControlSlider::create(const char* trackFile, const char* progressFile, const char* thumbFile) {
    return engine::create<ControlSlider>(&ControlSlider::initWithFiles, trackFile, progressFile, thumbFile);
}

bool ControlSlider::initWithFiles(const char* trackFile, const char* progressFile, const char* thumbFile) {
    if (!trackFile || !progressFile || !thumbFile || !Control::init()) return false;
    Sprite* track = Sprite::create(trackFile);
    Sprite* progress = Sprite::create(progressFile);
    Sprite* thumb = Sprite::create(thumbFile);
    // The members are set only when all three pictures have loaded; until then layout() returns
    // early and touches are refused.
    if (!track || !progress || !thumb) return false;
    m_pBackground = track;
    m_pProgress = progress;
    m_pThumb = thumb;
    const Size size = track->getContentSize();
    // The higher of track and thumb counts: a 200 x 10 track with a 30 x 30 thumb gives 200 x 30.
    setContentSize(Size(size.width, std::max(size.height, thumb->getContentSize().height)));
    for (Sprite* s : {track, progress}) {
        s->setAnchorPoint(Point(0.0f, 0.5f));
        addChild(s);
    }
    addChild(thumb);
    m_fMinimumValue = 0.0f;
    m_fMaximumValue = 1.0f;
    m_fValue = 0.0f;
    // Called directly rather than through setValue(), so the starting value is not reported.
    layout();
    return true;
}

void ControlSlider::setValue(float value) {
    value = std::clamp(value, m_fMinimumValue, m_fMaximumValue);
    // Compared after clamping: setting 2 on a 0 to 1 slider already at 1 reports nothing. The
    // layout comes before the report, so targets find the pictures in their new places.
    const bool changed = value != m_fValue;
    m_fValue = value;
    layout();
    if (changed) sendActionsForControlEvents(kControlEventValueChanged);
}

void ControlSlider::setMinimumValue(float value) {
    m_fMinimumValue = value;
    // std::clamp in setValue() needs minimum <= maximum. On a 0 to 1 slider, a new minimum of 3
    // makes the maximum and the value 3 as well.
    if (m_fMaximumValue < value) m_fMaximumValue = value;
    setValue(m_fValue);
}

void ControlSlider::setMaximumValue(float value) {
    m_fMaximumValue = value;
    if (m_fMinimumValue > value) m_fMinimumValue = value;
    setValue(m_fValue);
}

void ControlSlider::layout() {
    if (!m_pBackground) return;
    const Size size = getContentSize();
    const float range = m_fMaximumValue - m_fMinimumValue;
    // With equal bounds the share is 0, which avoids dividing by zero. Value 4 in 0 to 10 gives
    // 0.4: on a 200 wide track, the progress is 80 wide and the thumb sits at x = 80.
    const float share = range > 0 ? (m_fValue - m_fMinimumValue) / range : 0.0f;
    const float trackWidth = m_pBackground->getContentSize().width;
    m_pBackground->setPosition(Point(0, size.height / 2));
    m_pProgress->setPosition(Point(0, size.height / 2));
    // The progress picture is cropped from its left edge, not scaled.
    Rect rect = m_pProgress->getTextureRect();
    rect.size.width = trackWidth * share;
    m_pProgress->setTextureRect(rect, m_pProgress->isTextureRectRotated(),
                                Size(rect.size.width, m_pProgress->getContentSize().height));
    m_pThumb->setPosition(Point(trackWidth * share, size.height / 2));
}

float ControlSlider::valueForLocation(const Point& location) const {
    const float width = m_pBackground ? m_pBackground->getContentSize().width : 0.0f;
    if (width <= 0) return m_fMinimumValue;
    // Points beyond the track's ends give the bounds. On a 200 wide track from -20 to 20, x = 150
    // is a share of 0.75 and gives 10.
    const float share = std::clamp(location.x / width, 0.0f, 1.0f);
    return m_fMinimumValue + share * (m_fMaximumValue - m_fMinimumValue);
}

bool ControlSlider::ccTouchBegan(Touch* touch, Event*) {
    if (!isEnabled() || !isVisibleUpwards() || !m_pBackground) return false;
    // The pictures are children, so their boxes are in the slider's own space, and the touch is
    // converted to that.
    const Point p = convertTouchToNodeSpace(touch);
    if (!m_pBackground->boundingBox().containsPoint(p) && !m_pThumb->boundingBox().containsPoint(p))
        return false;
    // Set before setValue(), so targets told of the first change see isDragging() as true; the
    // value jumps to the pressed point.
    m_bDragging = true;
    setValue(valueForLocation(p));
    return true;
}

void ControlSlider::ccTouchMoved(Touch* touch, Event*) {
    if (!m_bDragging) return;
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
}

void ControlSlider::ccTouchEnded(Touch*, Event*) {
    m_bDragging = false;
}

void ControlSlider::ccTouchCancelled(Touch* touch, Event* event) {
    ccTouchEnded(touch, event);
}

} // namespace engine
