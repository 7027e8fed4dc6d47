/*
 * Reveals a sprite in two scheduled stages: onShow widens its texture rectangle at each tick, then
 * onNext reports the end after the pause. setSprite comes before start.
 */
#include "battle/hud/PlotSprite.h"

#include "engine/Create.h"

PlotSprite* PlotSprite::create() {
    return engine::create<PlotSprite>(&PlotSprite::init);
}

void PlotSprite::setSprite(engine::Sprite* sprite, int type) {
    m_pSprite = sprite;
    m_type = type;
    m_width = 0;
    if (!sprite) return;
    // Read before the rectangle is emptied, which would shrink the content size to nothing.
    m_full = sprite->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, 0, 0));
}

void PlotSprite::start(float speed, float pause) {
    m_speed = speed;
    m_pause = pause;
    m_elapsed = 0;
    // Drops a pending onShow or onNext, so a restart reports only once.
    stop();
    schedule(schedule_selector(PlotSprite::onShow));
}

void PlotSprite::stop() {
    unscheduleAllSelectors();
}

void PlotSprite::onShow(float dt) {
    engine::Sprite* sprite = m_pSprite.get();
    if (sprite) sprite->setVisible(true);
    m_elapsed += dt;
    // At speed 200 a sprite 100 wide is half shown after 0.25 s.
    m_width = m_elapsed * m_speed;
    if (m_width > m_full.width) {
        m_width = m_full.width;
        unschedule(schedule_selector(PlotSprite::onShow));
        scheduleOnce(schedule_selector(PlotSprite::onNext), m_pause);
    }
    if (sprite) sprite->setTextureRect(engine::Rect(0, 0, m_width, m_full.height));
}

void PlotSprite::onNext(float) {
    // Stopped before the call, so the delegate may start the next reveal from inside it.
    stop();
    if (m_pDelegate) m_pDelegate->plotShowFinish(m_type);
}
