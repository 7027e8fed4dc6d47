#include "engine/FadeOut.h"

#include "engine/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration, 255);
    a->autorelease();
    return a;
}

float FadeOut::opacityAt(float progress) const {
    return 255 * (1 - progress);
}

FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(m_fDuration);
}

} // namespace engine
