/*
 * Takes opacity from progress alone, whatever the node started with: progress 0.5 gives 127.5.
 */
#include "engine/FadeIn.h"

#include "engine/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>(duration, 255);
}

float FadeIn::opacityAt(float progress) const {
    return 255 * progress;
}

FiniteTimeAction* FadeIn::reverse() const {
    return FadeOut::create(m_fDuration);
}

} // namespace engine
