#include "engine/FadeTo.h"

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return make<FadeTo>(duration, opacity);
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    m_toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(target)) m_fromOpacity = rgba->getOpacity();
}

float FadeTo::opacityAt(float progress) const {
    return m_fromOpacity + (float(m_toOpacity) - m_fromOpacity) * progress;
}

void FadeTo::update(float progress) {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(m_pTarget))
        rgba->setOpacity(static_cast<uint8_t>(std::lround(opacityAt(progress))));
}

} // namespace engine
