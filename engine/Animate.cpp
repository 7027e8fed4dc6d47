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
    if (progress < 1) {
        const double position = double(progress) * loops; // loops done, with the fraction of the current one
        const double loopsDone = std::floor(position + kFrameEpsilon);
        if (loopsDone < loops) {
            const double within = std::max(0.0, position - loopsDone) * count;
            index = std::clamp(static_cast<int>(std::floor(within + kFrameEpsilon)), 0, count - 1);
        }
    }
    if (index == m_nLastIndex) return;
    m_nLastIndex = index;
    Sprite* sprite = m_pTarget && m_pTarget == m_pCastTarget ? m_pSprite : dynamic_cast<Sprite*>(m_pTarget);
    if (sprite) sprite->setDisplayFrame(frames[index].get());
}

} // namespace engine
