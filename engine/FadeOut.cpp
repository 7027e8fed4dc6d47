#include "engine/FadeOut.h"

#include "engine/FadeIn.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <cmath>

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

void FadeOut::update(float progress) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pTarget))
        rgba->setOpacity(static_cast<uint8_t>(std::lround(255 * (1 - progress))));
}

FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(m_fDuration);
}

} // namespace engine
