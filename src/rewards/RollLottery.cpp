/*
 * Spins a picture strip behind a window by lowering one offset per step and drawing the strip from
 * there. A stopping reel has to use up its laps before the target counts, and those laps give the
 * spin its length. setNum and setSpeed come before the first step.
 */
#include "rewards/RollLottery.h"

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/base/ResourcePath.h"

RollLottery* RollLottery::create() {
    return engine::create<RollLottery>(&RollLottery::init);
}

bool RollLottery::init() {
    if (!engine::Layer::init()) return false;
    m_laps = 0;
    m_stopping = false;
    return true;
}

void RollLottery::setNum(int symbol) {
    m_offset = 0;
    m_target = symbol * kWindowHeight / 3;
}

bool RollLottery::getState() const {
    // Symbol 0 has target 0, which is also the offset setNum leaves, so without the lap test an
    // unmoved reel would count as at rest.
    return m_offset == m_target && m_laps > 0;
}

void RollLottery::setInitNum() {
    drawWindow(m_target);
}

void RollLottery::setState1() {
    // With symbol 2 and speed 50, step 1 wraps to 216 as lap 1, each further lap takes five steps,
    // and step 21 counts lap 5. Then 166 and 116 follow, and 116 is pulled up to the target 144.
    m_offset -= m_speed;
    if (m_laps >= kLapsToStop && m_stopping && m_offset <= m_target) m_offset = m_target;
    for (int lap = 1; lap < kLapsToStop; ++lap) {
        if (m_laps == lap && m_offset <= 0) {
            m_offset = kWindowHeight;
            ++m_laps;
        }
    }
    if (!m_stopping && m_offset <= 0) m_offset = kWindowHeight;
    if (m_offset <= 0 && m_stopping && m_laps <= 0) {
        m_offset = kWindowHeight;
        m_laps = 1;
    }
    drawWindow(m_offset);
}

void RollLottery::drawWindow(int offset) {
    removeChildByTag(kWindowTag, true);
    engine::Sprite* window = engine::Sprite::create(ResourcePath::getResourcePath(kStrip));
    if (!window) return;
    const float scale = engine::Director::sharedDirector()->getContentScaleFactor();
    window->setTextureRect(engine::Rect(0, static_cast<float>(offset) / scale,
                                        static_cast<float>(kStripWidth) / scale,
                                        static_cast<float>(kWindowHeight) / scale));
    addChild(window, 100, kWindowTag);
    switch (engine::Application::getTargetPlatform()) {
    case engine::kTargetAndroid:
        window->setScale(1.2f);
        break;
    case engine::kTargetIphone:
        window->setScale(1.3f);
        break;
    case engine::kTargetIpad:
        window->setScale(1.0f);
        break;
    default:
        break;
    }
}
