/*
 * Builds the frame list that Animate plays, from an array or one frame at a time, and moves the
 * change count with each edit so that a resting Animate is stepped again.
 */
#include "engine/Animation.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"

namespace engine {

Animation* Animation::create() {
    return engine::create<Animation>();
}

Animation* Animation::createWithSpriteFrames(Array* frames, float delay) {
    return engine::create<Animation>(&Animation::initWithSpriteFrames, frames, delay);
}

bool Animation::initWithSpriteFrames(Array* frames, float delay) {
    setDelayPerUnit(delay);
    m_frames.clear();
    ++m_uChanges;
    // A null array still succeeds and leaves the list empty; Animate refuses such an animation
    // until addSpriteFrame has given it a frame.
    if (!frames) return true;
    for (unsigned int i = 0; i < frames->count(); ++i) {
        if (auto* frame = dynamic_cast<SpriteFrame*>(frames->objectAtIndex(i)))
            m_frames.emplace_back(frame);
        else
            log("Animation: element %u is not a sprite frame", i);
    }
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Animation: no frame to add");
        return;
    }
    m_frames.emplace_back(frame);
    ++m_uChanges;
}

} // namespace engine
