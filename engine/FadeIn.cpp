#include "engine/FadeIn.h"

#include "engine/FadeOut.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <cmath>

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}

void FadeIn::update(float progress) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pTarget))
        rgba->setOpacity(static_cast<uint8_t>(std::lround(255 * progress)));
}

FiniteTimeAction* FadeIn::reverse() const {
    return FadeOut::create(m_fDuration);
}

} // namespace engine
