#include "engine/Animate.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Progress this close below a frame boundary counts as reaching it, so that steps adding up to
// i x delay in decimal show frame i.
constexpr double kFrameEpsilon = 1e-4;
} // namespace

Animate* Animate::create(Animation* animation) {
    return engine::create<Animate>(&Animate::initWithAnimation, animation);
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation || animation->getFrameCount() == 0) {
        log("Animate: no frames to play");
        return false;
    }
    m_pAnimation = animation;
    return initWithDuration(totalDuration());
}

float Animate::totalDuration() const {
    return m_pAnimation->getDuration() * static_cast<float>(m_pAnimation->getLoops());
}

void Animate::startWithTarget(Node* target) {
    setDuration(totalDuration());
    ActionInterval::startWithTarget(target);
    m_nLastIndex = -1;
    m_nLastLoop = 0;
    m_quietUntil = -1;
    m_pOriginalFrame = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_pCastTarget = target;
    m_pSprite = sprite;
    if (sprite && m_pAnimation->getRestoreOriginalFrame()) m_pOriginalFrame = sprite->displayFrame();
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_pTarget)) {
        if (m_pOriginalFrame) sprite->setDisplayFrame(m_pOriginalFrame.get());
    }
    m_pOriginalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float progress) {
    const auto& frames = m_pAnimation->getFrames();
    const int count = static_cast<int>(frames.size());
    const unsigned int loops = std::max(1u, m_pAnimation->getLoops());
    int index = count - 1;
    int loop = static_cast<int>(loops);
    if (progress < 1) {
        const double position = double(progress) * loops; // loops done, with the fraction of the current one
        const double loopsDone = std::floor(position + kFrameEpsilon);
        if (loopsDone < loops) {
            const double within = std::max(0.0, position - loopsDone) * count;
            index = std::clamp(static_cast<int>(std::floor(within + kFrameEpsilon)), 0, count - 1);
            loop = static_cast<int>(loopsDone);
        }
    }
    m_nLastLoop = loop;
    if (index == m_nLastIndex) return;
    m_nLastIndex = index;
    Sprite* sprite = m_pTarget && m_pTarget == m_pCastTarget ? m_pSprite : dynamic_cast<Sprite*>(m_pTarget);
    if (sprite) sprite->setDisplayFrame(frames[index].get());
}

bool Animate::quiet() const {
    return m_pAnimation->getFrames().size() == m_quietFrames && m_pAnimation->getLoops() == m_quietLoops;
}

Action::Rest Animate::rest() {
    if (m_firstTick || !m_pTarget || m_quietUntil < 0 || !quiet()) return {};
    return {&m_elapsed, m_quietUntil, &m_pAnimation->changes(), m_pAnimation->changes()};
}

void Animate::advance(double elapsed) {
    if (elapsed < m_quietUntil && quiet()) return;
    update(progressAt(elapsed));
    // The next frame can show no earlier than where frame index + 1 of this loop begins, less a margin
    // wider than the epsilon of a boundary and the rounding of the progress to a float; a run too short
    // for such a margin, or past its last loop, works its frame out at every step.
    m_quietUntil = -1;
    const unsigned int loops = std::max(1u, m_pAnimation->getLoops());
    const int count = static_cast<int>(m_pAnimation->getFrames().size());
    const double duration = getDuration();
    if (m_nLastIndex < 0 || count < 1 || m_nLastLoop >= static_cast<int>(loops) || loops > 100 ||
        duration <= 0.01 * loops)
        return;
    m_quietFrames = m_pAnimation->getFrames().size();
    m_quietLoops = m_pAnimation->getLoops();
    const double next = m_nLastLoop + double(m_nLastIndex + 1) / count - 2 * kFrameEpsilon;
    m_quietUntil = next / loops * duration * (1 - 1e-6);
}

} // namespace engine
