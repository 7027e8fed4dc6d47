// A slider control: a track picture, a progress picture over it and a thumb, and a value between a
// minimum and a maximum. State only: the pictures are placed, nothing is drawn.
//
// - Made from three picture files; null when one cannot be loaded.
// - A control (engine/Control.h): its targets, its enabled state and its touch priority are the
//   control's.
// - Value: clamped to [minimum, maximum]; a minimum above the maximum moves the maximum up to it (and
//   the reverse). Setting a value that changes it reports value changed to every target registered for
//   kControlEventValueChanged.
// - Layout in the slider's space: the content size is the track's; the track and the progress picture
//   sit at (0, height / 2) anchored at (0, 0.5), the progress picture's width being the value's share
//   of the track; the thumb is centred at (share x width, height / 2).
// - Touches: targeted and swallowing at the touch priority (1 until set). A touch is taken when the
//   slider is enabled, it and its ancestors are visible and the touch lies on the track or the thumb;
//   the value follows the finger while it moves (each change reported); an end or a cancel ends the drag.
// Main thread only.
#pragma once

#include "engine/Control.h"
#include "engine/Sprite.h"

namespace engine {

class ControlSlider : public Control {
public:
    static ControlSlider* create(const char* trackFile, const char* progressFile, const char* thumbFile);
    bool initWithFiles(const char* trackFile, const char* progressFile, const char* thumbFile);

    float getValue() const { return m_fValue; }
    void setValue(float value);
    float getMinimumValue() const { return m_fMinimumValue; }
    void setMinimumValue(float value);
    float getMaximumValue() const { return m_fMaximumValue; }
    void setMaximumValue(float value);
    bool isDragging() const { return m_bDragging; }

    Sprite* getBackgroundSprite() const { return m_pBackground; }
    Sprite* getProgressSprite() const { return m_pProgress; }
    Sprite* getThumbSprite() const { return m_pThumb; }
    // The value a point of the slider's space stands for.
    float valueForLocation(const Point& location) const;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    void layout();

    Sprite* m_pBackground = nullptr;
    Sprite* m_pProgress = nullptr;
    Sprite* m_pThumb = nullptr;
    float m_fValue = 0.0f;
    float m_fMinimumValue = 0.0f;
    float m_fMaximumValue = 1.0f;
    bool m_bDragging = false;
};

} // namespace engine
