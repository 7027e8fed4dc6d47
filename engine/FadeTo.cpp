/*
 * Notes the node's opacity at the start, then sets the rounded result of the virtual opacityAt on
 * each update.
 */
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
    m_pCastTarget = target;
    m_pRgba = dynamic_cast<RGBAProtocol*>(target);
    if (m_pRgba) m_fromOpacity = m_pRgba->getOpacity();
}

float FadeTo::opacityAt(float progress) const {
    // From 200 to 100, progress 0.25 gives 175.
    return m_fromOpacity + (float(m_toOpacity) - m_fromOpacity) * progress;
}

void FadeTo::update(float progress) {
    // The kept cast belongs to the node seen at the start, so another target needs its own.
    RGBAProtocol* rgba =
        m_pTarget && m_pTarget == m_pCastTarget ? m_pRgba : dynamic_cast<RGBAProtocol*>(m_pTarget);
    // lround goes to the nearest step; the cast alone would drop the fraction.
    if (rgba) rgba->setOpacity(static_cast<uint8_t>(std::lround(opacityAt(progress))));
}

} // namespace engine
