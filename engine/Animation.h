// A frame animation: sprite frames shown one after another, a delay per frame (settable at any time
// before the animation runs), a loop count (1 by default) and whether the sprite gets its original
// frame back when the animation ends. Played by Animate. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/SpriteFrame.h"

#include <vector>

namespace engine {

class Array;

class Animation : public Object {
public:
    static Animation* create();
    // frames: sprite frames (other elements are skipped, logged); delay per frame in seconds.
    static Animation* createWithSpriteFrames(Array* frames, float delay = 0);
    bool initWithSpriteFrames(Array* frames, float delay);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    std::size_t getFrameCount() const { return m_frames.size(); }

    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay > 0 ? delay : 0; }
    unsigned int getLoops() const { return m_uLoops; }
    void setLoops(unsigned int loops) {
        m_uLoops = loops;
        ++m_uChanges;
    }
    bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    // One loop: frames x delay.
    float getDuration() const { return static_cast<float>(m_frames.size()) * m_fDelayPerUnit; }
    // Moves whenever the frames or the loops change (a running Animate's rest holds while it stays).
    const unsigned int& changes() const { return m_uChanges; }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_fDelayPerUnit = 0;
    unsigned int m_uLoops = 1;
    bool m_bRestoreOriginalFrame = false;
    unsigned int m_uChanges = 0;
};

} // namespace engine
