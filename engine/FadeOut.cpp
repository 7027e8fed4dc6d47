/*
 * Replaces FadeTo's curve with one that ignores the opacity the node started with.
 */
#include "engine/FadeOut.h"

#include "engine/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>(duration, 255);
}

float FadeOut::opacityAt(float progress) const {
    // Progress 0.25 gives 191.25, which update sets as 191.
    return 255 * (1 - progress);
}

FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(m_fDuration);
}

} // namespace engine
