// Plays a frame animation on a sprite: frame i of a loop shows from i x delay, loops follow one another,
// and the sprite stays on the last frame at the end (or gets the frame it had back, when the animation
// asks so). Running it again starts at the first frame. The duration is frames x delay x loops, taken
// from the animation when the action starts, so a delay set after creation counts. A target that is not
// a sprite only takes the time.
// Main thread only.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    Animate() { m_bMayRest = true; }
    // Null (logged) for no animation or one without frames: running null is a logged no-op.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return m_pAnimation.get(); }
    // The frame index shown last (-1 before the first step).
    int getCurrentFrameIndex() const { return m_nLastIndex; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    // Rests until the next frame can show.
    Rest rest() override;

protected:
    // Stepped by the clock: between two frame changes nothing is worked out.
    void advance(double elapsed) override;

private:
    float totalDuration() const;
    // The frames and loops are those the quiet time was worked out for.
    bool quiet() const;

    RefPtr<Animation> m_pAnimation;
    RefPtr<SpriteFrame> m_pOriginalFrame;
    int m_nLastIndex = -1;
    int m_nLastLoop = 0;
    // An elapsed time below which the frame shown cannot change (-1: work it out at the next step).
    double m_quietUntil = -1;
    std::size_t m_quietFrames = 0; // the frame count and loops it was worked out for
    unsigned int m_quietLoops = 0;
    // The target as a sprite, found at the start; good while the action runs on that node.
    Node* m_pCastTarget = nullptr;
    Sprite* m_pSprite = nullptr;
};

} // namespace engine
