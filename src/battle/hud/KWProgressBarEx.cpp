/*
 * Draws a horizontal bar by resizing nine-slice pictures, with the bar's width derived from one
 * clamped fraction. Both setValue forms lead to updateBar, which sizes the bar and either drags
 * the trail along or starts updateMinus to shrink it step by step. m_fraction and m_full are
 * written before updateBar reads them, and that order decides which glow shows and moves. One of
 * the init calls has to succeed first; setBarAni is needed only for bars with glows.
 */
#include "battle/hud/KWProgressBarEx.h"

#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "widgets/XScale9Sprite.h"

#include <algorithm>

namespace {
constexpr float kAddGlowGap = 15;
constexpr float kAddGlowLead = 30;
constexpr const char* kGlowSheet = "battleBarPwEff.plist";
} // namespace

KWProgressBarEx* KWProgressBarEx::create() {
    return engine::create<KWProgressBarEx>(&KWProgressBarEx::init);
}

bool KWProgressBarEx::initWithStyleAndSize(const char* bar, const engine::Size& size, bool fromRight) {
    return initBar(bar, nullptr, size, fromRight);
}

bool KWProgressBarEx::initWithStyleAndSize(const char* bar, const char* trail, const engine::Size& size,
                                           bool fromRight) {
    return initBar(bar, trail, size, fromRight);
}

void KWProgressBarEx::setSides(XScale9Sprite* slice, float inset) {
    slice->setInsetLeft(inset);
    slice->setInsetRight(inset);
}

// Looks the frame up first because its original size supplies the insets, and a missing name then
// fails before anything is added. A trail picture that cannot be made just leaves the bar without
// a trail.
bool KWProgressBarEx::initBar(const char* bar, const char* trail, const engine::Size& size, bool fromRight) {
    engine::SpriteFrame* frame =
        bar ? engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(bar) : nullptr;
    if (!frame) {
        engine::log("KWProgressBarEx: no frame %s", bar ? bar : "(none)");
        return false;
    }
    const engine::Size picture = frame->getOriginalSize();
    m_pBar = XScale9Sprite::createWithSpriteFrameName(bar);
    if (!m_pBar) return false;
    if (trail) m_pTrail = XScale9Sprite::createWithSpriteFrameName(trail);
    for (XScale9Sprite* slice : {m_pTrail, m_pBar}) {
        if (!slice) continue;
        slice->setInsetTop(picture.height / 3);
        slice->setInsetBottom(picture.height / 3);
        // With the anchor at the lower left, position x is the left edge, which updateBar relies
        // on when it places a bar that grows from the right.
        slice->setAnchorPoint(engine::Point(0, 0));
    }
    if (m_pTrail) addChild(m_pTrail, 0);
    addChild(m_pBar, 1);
    // The end caps are a third of the picture each: one 30 wide gives caps of 10.
    m_cap = picture.width / 3;
    m_size = size;
    m_fraction = 0;
    m_fromRight = fromRight;
    updateBar();
    return true;
}

bool KWProgressBarEx::setValue(float fraction) {
    if (fraction == m_fraction) return true;
    m_fraction = fraction;
    // Only a crossing of 1 switches the glows, so a running animation is not restarted at every
    // change. This has to come before updateBar, which moves the growing-end glow only while
    // m_full is false.
    if ((fraction >= 1) != m_full) setBarFull(fraction >= 1);
    if (m_pAddGlow) {
        if (m_fraction <= 0)
            m_pAddGlow->setVisible(false);
        else if (fraction < 1)
            m_pAddGlow->setVisible(true);
    }
    updateBar();
    return true;
}

bool KWProgressBarEx::setValue(float current, float maximum) {
    // Nothing to measure against: an empty bar, never a division by zero.
    const float fraction = maximum > 0 ? current / maximum : 0;
    setValue(fraction);
    // Raised after the first drawing, so the first value brings the trail straight to the bar and
    // only later falls leave it behind. A bar fed only through the one-argument form never sets
    // it, and its trail follows at once.
    m_valueSet = true;
    return true;
}

void KWProgressBarEx::updateBar() {
    if (!m_pBar) return;
    m_fraction = std::clamp(m_fraction, 0.0f, 1.0f);
    const float w = m_size.width * m_fraction;
    m_barWidth = w;
    m_pBar->setPreferredSize(engine::Size(w, m_size.height));
    // The two caps together may not be wider than the bar: at a width of 12, caps of 10 shrink to
    // 6 each.
    const float c = std::min(m_cap, w / 2);
    setSides(m_pBar, c);
    if (m_fromRight) {
        m_pBar->setPositionX(m_size.width - w);
        if (!m_full && m_pAddGlow) m_pAddGlow->setPositionX(m_size.width - w - kAddGlowGap);
    } else if (!m_full && m_pAddGlow) {
        m_pAddGlow->setPositionX(w + kAddGlowGap);
    }
    if (!m_pTrail) return;
    if (!m_valueSet || m_trailWidth < w) {
        m_trailWidth = w;
        m_pTrail->setPreferredSize(engine::Size(w, m_size.height));
        setSides(m_pTrail, c);
        if (m_fromRight) m_pTrail->setPositionX(m_size.width - w);
    } else if (!m_trailRunning) {
        // updateMinus never unschedules itself, so the old tick is dropped before a new one is
        // set. The direct call takes the first step at once: a fall from 200 to 100 shows 198 now
        // and needs 49 more ticks. While the trail is running, a further fall only lowers
        // m_barWidth, the target that the tick reads.
        m_trailRunning = true;
        unschedule(schedule_selector(KWProgressBarEx::updateMinus));
        updateMinus(0);
        schedule(schedule_selector(KWProgressBarEx::updateMinus), kTrailInterval);
    }
}

void KWProgressBarEx::updateMinus(float) {
    if (!m_pBar || !m_pTrail) return;
    if (m_barWidth >= m_trailWidth) {
        m_trailRunning = false;
        return;
    }
    // Cut off at the bar's width so that the last step cannot overshoot: 101 over a bar of 100
    // goes to 100, not 99.
    const float t = std::max(m_trailWidth - kTrailStep, m_barWidth);
    m_trailWidth = t;
    m_pTrail->setPreferredSize(engine::Size(t, m_size.height));
    setSides(m_pTrail, std::min(m_cap, t / 2));
    if (m_fromRight) m_pTrail->setPositionX(m_size.width - t);
}

void KWProgressBarEx::setBarAni() {
    if (!m_pBar) return;
    // The sheet goes into the cache first, because the glow sprites below are looked up in it by
    // frame name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kGlowSheet));
    const engine::Point at = m_pBar->getPosition();
    const float midY = at.y + m_pBar->getContentSize().height / 2;
    if (!m_pAddGlow) {
        m_pAddGlow = engine::Sprite::createWithSpriteFrameName("bar_pw_add1.png");
        // An empty sprite stands in for a missing frame, so the calls below have an object to work
        // on.
        if (!m_pAddGlow) m_pAddGlow = engine::Sprite::create();
        m_pAddGlow->setVisible(false);
        m_pAddGlow->setAnchorPoint(engine::Point(1, 0.5f));
        m_pAddGlow->setPosition(engine::Point(at.x + kAddGlowLead, midY));
        if (m_fromRight) m_pAddGlow->setRotation(180);
        addChild(m_pAddGlow, 1);
    }
    if (!m_pFullGlow) {
        m_pFullGlow = engine::Sprite::createWithSpriteFrameName("bar_pw_full1.png");
        if (!m_pFullGlow) m_pFullGlow = engine::Sprite::create();
        m_pFullGlow->setVisible(false);
        m_pFullGlow->setPosition(engine::Point(at.x + m_size.width / 2, midY));
        if (m_fromRight) m_pFullGlow->setRotationX(180);
        addChild(m_pFullGlow, 1);
    }
    if (!m_pAddAnimation) m_pAddAnimation = CommonFunc::createAnimate("bar_pw_add%d.png", 1, 9, -1, 0.1f);
    if (!m_pFullAnimation) m_pFullAnimation = CommonFunc::createAnimate("bar_pw_full%d.png", 1, 12, -1, 0.1f);
    setBarFull(false);
}

void KWProgressBarEx::setBarFull(bool full) {
    m_full = full;
    if (m_pAddGlow && m_pAddAnimation) {
        // The same action object is run again and again; the RefPtr member keeps it alive when
        // stopAllActions lets go of it.
        m_pAddGlow->stopAllActions();
        if (!full) m_pAddGlow->runAction(m_pAddAnimation.get());
        m_pAddGlow->setVisible(m_fraction > 0 && !full);
    }
    if (m_pFullGlow && m_pFullAnimation) {
        m_pFullGlow->stopAllActions();
        if (full) {
            // m_pBar needs no check here, since setBarAni makes no glow without a bar.
            const engine::Point at = m_pBar->getPosition();
            m_pFullGlow->setPosition(
                engine::Point(at.x + m_size.width * 0.5f, at.y + m_pBar->getContentSize().height * 0.5f));
            m_pFullGlow->runAction(m_pFullAnimation.get());
        }
        m_pFullGlow->setVisible(full);
    }
}
