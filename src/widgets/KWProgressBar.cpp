/*
 * Builds three kinds of value bar and drives them through the same geometry fields. Each builder
 * loads the component sheet, sets offsets, span and cap, and then runs its own update method, so
 * the geometry must be in place before the first value is shown. The updates meet in showValue,
 * which stores the value and sizes the bar through countWidth; the label and the head effect
 * follow afterwards. An animated move stores its target at once, then setStartTime schedules
 * setCurBar, which widens the bar tick by tick and sets the finished flag.
 */
#include "widgets/KWProgressBar.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Blink.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BarStyle.h"
#include "widgets/XScale9Sprite.h"

#include <cstdio>

namespace {
constexpr float kMoveTick = 0.04f;
constexpr float kMoveTime = 0.5f;
constexpr float kBlinkTime = 0.3f;
// These orders apply to children of the progress bar itself; kEffectZ orders the effect among the
// children of the bar picture. A label first made by setLabel goes to kLateLabelZ, the others to
// kLabelZ.
constexpr int kBgZ = 1;
constexpr int kBarZ = 2;
constexpr int kLabelZ = 100;
constexpr int kLateLabelZ = 1000;
constexpr int kEffectZ = 50;
// Eleven frames of 0.1 s make one loop of the effect last 1.1 s.
constexpr int kEffectFrames = 11;
constexpr float kEffectDelay = 0.1f;

// Gives the background name first and the bar name second; an unlisted style gets the small pair.
BarPictures createPictures(int style) {
    switch (style) {
    case 1:
        return {"progressBgBig.png", "progressBarBig.png"};
    case 3:
        return {"progressBgSmall.png", "progressBarSmallGreen.png"};
    case 4:
        return {"progressBarTimeBg.png", "progressBarTime.png"};
    case 5:
        return {"progressBarTimeBg.png", "bloodProgress.png"};
    default:
        return {"progressBgSmall.png", "progressBarSmall.png"};
    }
}

// The bar of createProgressBar: the styles of create but for a few of its own.
BarPictures progressPictures(int style) {
    // Style 3 is redefined here and 6 to 11 are added, while 1, 4 and 5 fall through to
    // createPictures. A style number can therefore look different depending on which builder
    // receives it.
    const bool tablet = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    switch (style) {
    case 3:
        return {"mainUI_Top_bg.png", "progressBarSmallGreen.png"};
    case 6:
        return {tablet ? "mainUI_Top_bg.png" : "mainUI_Top_bg_P.png", "copper_bg.png"};
    case 7:
        return {tablet ? "mainUI_Top_bg.png" : "mainUI_Top_bg_J.png", "jcoin_bg.png"};
    case 8:
        return {"battleUI_Top_bg.png", "pvcCopper_bg.png"};
    case 9:
        return {"battleUI_Top_bg.png", "pvcJcoin_bg.png"};
    case 10:
        return {"battleUI_Top_bg.png", "pvcProgressBarSmallGreen.png"};
    case 11:
        return {"HpBarBg.png", "HpBar1.png"};
    default:
        return createPictures(style);
    }
}

const char* bloodPicture(int kind) {
    switch (kind) {
    case 1:
        return "baseBloodL.png";
    case 2:
        return "baseBloodR.png";
    case 3:
        return "bossBloodR.png";
    default:
        return "baseBlood.png";
    }
}

} // namespace

KWProgressBar* KWProgressBar::create(float value, float maxValue, float width, int style,
                                     const char* labelKey) {
    return engine::create<KWProgressBar>(&KWProgressBar::initBar, value, maxValue, width, style, labelKey);
}

KWProgressBar* KWProgressBar::createProgressBar(double value, double maxValue, float width, const char* text,
                                                int style, const char* labelKey, int offsetX,
                                                int spanAdjust) {
    // A null text becomes "" here because initProgressBar takes a std::string, which must not be
    // constructed from null.
    return engine::create<KWProgressBar>([&](KWProgressBar* bar) {
        return bar->initProgressBar(value, maxValue, width, text ? text : "", style, labelKey, offsetX,
                                    spanAdjust);
    });
}

KWProgressBar* KWProgressBar::createBloodBar(float value, float maxValue, float width, const char* unused1,
                                             int kind, const char* unused2, int unused3, int unused4,
                                             int anchorMode) {
    return engine::create<KWProgressBar>(&KWProgressBar::initBloodBar, value, maxValue, width, unused1, kind,
                                         unused2, unused3, unused4, anchorMode);
}

KWProgressBar::~KWProgressBar() {
    // Cleanup also stops the children's actions, among them the blink sequence on the bar, whose
    // last step calls back into this object.
    removeAllChildrenWithCleanup(true);
}

bool KWProgressBar::initBar(float value, float maxValue, float width, int style, const char* labelKey) {
    if (!Node::init() || !BarStyle::loadComponentSheet()) return false;
    // Must precede the label, whose width is reduced by the bar offset that buildPictures sets.
    if (!buildPictures(createPictures(style), width, 0, 0)) return false;
    if (labelKey) {
        m_strLabelKey = labelKey;
        m_pLabel = makeLabel(
            BarStyle::fill(m_strLabelKey, BarStyle::valueText(value), BarStyle::maximumText(maxValue)),
            engine::Size(width - 2 * m_fBarOffsetX, 1.5f * BarStyle::fontSize()));
    }
    // Writes the label a second time, now with the stored maximum. The first text used the maximum
    // as passed, so the two differ when that is 0 or less.
    updataValue(value, maxValue);
    m_pBar->setPosition(engine::Point(m_fBarOffsetX, m_fBarOffsetY));
    setContentSize(m_pBg->getPreferredSize());
    addChild(m_pBg, kBgZ);
    addChild(m_pBar, kBarZ);
    if (m_pLabel) addChild(m_pLabel, kLabelZ);
    return true;
}

bool KWProgressBar::initProgressBar(double value, double maxValue, float width, std::string text, int style,
                                    const char* labelKey, int offsetX, int spanAdjust) {
    // Unlike initBar, this builder refuses a maximum of 0 or less.
    if (maxValue <= 0 || !Node::init()) return false;
    m_fWidth = width;
    if (!BarStyle::loadComponentSheet()) return false;
    BarStyle::resetTextureDefaults();
    if (!buildPictures(progressPictures(style), width, offsetX, spanAdjust)) return false;
    if (labelKey) {
        m_strTextKey = labelKey;
        m_pLabel = makeLabel("", engine::Size(width - 2 * m_fBarOffsetX, 1.5f * BarStyle::fontSize()));
    }
    // Suffix and style have to be set before updataProgressValue: without a label key no label
    // exists yet, and that call makes one from the suffix, with a height that depends on the
    // style.
    m_strSuffix = std::move(text);
    m_nStyle = style;
    updataProgressValue(static_cast<float>(value), static_cast<float>(maxValue));
    m_pBar->setPosition(engine::Point(m_fBarOffsetX, m_fBarOffsetY));
    addChild(m_pBg, kBgZ);
    addChild(m_pBar, kBarZ);
    // The parent check keeps a label that is already attached from being added twice.
    if (m_pLabel && !m_pLabel->getParent()) addChild(m_pLabel, kLabelZ);
    return true;
}

bool KWProgressBar::initBloodBar(float value, float maxValue, float width, const char*, int kind, const char*,
                                 int, int, int anchorMode) {
    if (maxValue <= 0 || !Node::init() || !BarStyle::loadComponentSheet()) return false;
    BarStyle::resetTextureDefaults();
    engine::SpriteFrame* frame = BarStyle::frame(bloodPicture(kind));
    if (!frame) return false;
    const engine::Size size = frame->getOriginalSize();
    // The stretchable centre leaves 7 at each side and a third of the height above and below: a 60
    // x 12 picture gives (7, 4, 46, 4).
    XScale9Sprite* bar =
        BarStyle::picture(frame, engine::Rect(7, size.height / 3, size.width - 14, size.height / 3));
    if (!bar) return false;
    m_pBar = bar;
    m_fBarOffsetX = size.width * 0.5f;
    m_fBarOffsetY = size.height * 0.5f;
    // Mode 2 anchors the bar at its right edge, so a change of width moves the left end.
    if (anchorMode == 2) m_pBar->setAnchorPoint(engine::Point(1, 0));
    m_fBarHeight = size.height;
    // For a width of 200 and a 60 x 12 picture the offset is 30, the span 200 - 60 - 12 = 128 and
    // the cap 3.6, so a full bar is 135.2 wide.
    m_fBarSpan = width - 2 * m_fBarOffsetX - size.height;
    m_fCapWidth = 0.3f * size.height;
    updataBloodProValue(value, maxValue, 1);
    m_pBar->setPosition(engine::Point(m_fBarOffsetX, m_fBarOffsetY));
    setContentSize(m_pBar->getPreferredSize());
    addChild(m_pBar, kBarZ);
    return true;
}

bool KWProgressBar::buildPictures(const BarPictures& names, float width, float offsetX, float spanAdjust) {
    engine::SpriteFrame* bgFrame = BarStyle::frame(names.bg);
    engine::SpriteFrame* barFrame = BarStyle::frame(names.bar);
    XScale9Sprite* bg = BarStyle::picture(bgFrame, BarStyle::backgroundInsets(bgFrame));
    XScale9Sprite* bar = BarStyle::picture(barFrame, BarStyle::barInsets(barFrame));
    if (!bg || !bar) return false;
    // The fields are assigned after both pictures exist, so a failure leaves them as they were.
    m_pBg = bg;
    m_pBar = bar;
    // Only the width is stretched; the height stays that of the background frame.
    m_pBg->setPreferredSize(engine::Size(width, bgFrame->getOriginalSize().height));
    m_pBg->setPosition(engine::Point(0, 0));
    const BarGeometry g = BarStyle::geometry(bgFrame, barFrame, width, offsetX, spanAdjust);
    m_fBarOffsetX = g.offsetX;
    m_fBarOffsetY = g.offsetY;
    m_fBarHeight = g.height;
    m_fBarSpan = g.span;
    m_fCapWidth = g.cap;
    return true;
}

float KWProgressBar::bgWidth() const {
    return m_pBg ? m_pBg->getPreferredSize().width : 0.0f;
}

float KWProgressBar::countWidth() {
    // With a background 200 wide, offset 5, span 180 and cap 5, a value of 50 out of 100 gives 90
    // + 10 = 100, and 100 out of 100 gives 190. A value of 120 takes the second rule and gives 200
    // - 10 = 190 too. The order matters: a positive value against a maximum of 0 already counts as
    // above it and gets the full width.
    if (m_fCurValue <= 0) return 0;
    if (m_fCurValue > m_fMaxValue) return m_pBg ? bgWidth() - 2 * m_fBarOffsetX : fullWidth();
    if (m_fMaxValue > 0) return m_fCurValue * m_fBarSpan / m_fMaxValue + 2 * m_fCapWidth;
    return 0;
}

float KWProgressBar::getBarWidth() {
    return m_pBar ? m_pBar->getPreferredSize().width : 0.0f;
}

void KWProgressBar::setBarWidth(float width) {
    if (m_pBar) m_pBar->setPreferredSize(engine::Size(width, m_fBarHeight));
}

void KWProgressBar::showValue(float value, float maxValue) {
    // The maximum and value are stored before countWidth reads them, and they are kept even when
    // there is no bar to size.
    if (maxValue > 0) m_fMaxValue = maxValue;
    m_fCurValue = value;
    if (!m_pBar) return;
    const float width = countWidth();
    if (value > 0 && width > 0) {
        setBarWidth(width);
        m_pBar->setVisible(true);
    } else {
        // A hidden bar keeps its last width, because the resize is skipped.
        m_pBar->setVisible(false);
    }
}

void KWProgressBar::updataValue(float value, float maxValue) {
    // Runs first so that the label below reads the maximum now in force: an update of (30, 0)
    // after a maximum of 100 still shows 100.
    showValue(value, maxValue);
    if (!m_strLabelKey.empty() && m_pLabel)
        m_pLabel->setString(
            BarStyle::fill(m_strLabelKey, BarStyle::valueText(value), BarStyle::maximumText(m_fMaxValue))
                .c_str());
}

void KWProgressBar::updataProgressValue(float value, float maxValue) {
    showValue(value, maxValue);
    // Comes after showValue, since the effect's position is computed from the bar's new size.
    followEffect();
    // With a key the label shows the language text followed by the suffix; the value itself is not
    // part of it. A label without a key keeps its text.
    if (!m_strTextKey.empty() && m_pLabel) {
        const std::string text = texts()->getLanguageByKeyReplaceArray(m_strTextKey, nullptr);
        m_pLabel->setString((text + m_strSuffix).c_str());
    } else if (!m_pLabel) {
        // The label's height is 1.5 times that of this background frame, or 0 when the cache does
        // not have it.
        const char* probe = m_nStyle == 1 ? "progressBgBig.png" : "progressBgSmall.png";
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(probe);
        const float height = frame ? frame->getOriginalSize().height : 0.0f;
        m_pLabel = makeLabel(m_strSuffix, engine::Size(m_fWidth - 2 * m_fBarOffsetX, 1.5f * height));
        // A bar being built attaches it with the rest of its parts.
        if (m_pLabel && m_pBar && m_pBar->getParent() == this) addChild(m_pLabel, kLabelZ);
    }
}

void KWProgressBar::setLabelAndProgress(float value, float maxValue, const char* text) {
    showValue(value, maxValue);
    followEffect();
    // Null clears the label. The text is not stored, so a later updataProgressValue on a bar with
    // a text key replaces it.
    const std::string t = text ? text : "";
    if (m_pLabel) {
        m_pLabel->setString(t.c_str());
        return;
    }
    const float height = m_pBg ? m_pBg->getPreferredSize().height : 0.0f;
    m_pLabel = makeLabel(t, engine::Size(bgWidth() - 2 * m_fBarOffsetX, height));
    if (m_pLabel) addChild(m_pLabel, kLabelZ);
}

void KWProgressBar::updataBloodProValue(float value, float maxValue, int) {
    // Neither the label nor the head effect is touched here, and the third argument is ignored.
    showValue(value, maxValue);
}

void KWProgressBar::setLabel(const char* text) {
    const std::string t = text ? text : "";
    if (m_pLabel) {
        m_pLabel->setString(t.c_str());
        return;
    }
    // Without a background the height is taken as 0.
    const float height = m_pBg ? m_pBg->getPreferredSize().height : 0.0f;
    m_pLabel = makeLabel(t, engine::Size(bgWidth() - 2 * m_fBarOffsetX, height));
    if (m_pLabel) addChild(m_pLabel, kLateLabelZ);
}

void KWProgressBar::setLabelFontSize(float size) {
    if (m_pLabel) m_pLabel->setFontSize(size);
}

engine::LabelTTF* KWProgressBar::makeLabel(const std::string& text, const engine::Size& dimensions) {
    engine::LabelTTF* label = BarStyle::label(text, dimensions);
    // The label is placed but not attached; adding it as a child is left to the caller.
    if (label) label->setPosition(labelPosition());
    return label;
}

engine::Point KWProgressBar::labelPosition() const {
    if (!m_pBg) return engine::Point(0, 0);
    const engine::Size size = m_pBg->getPreferredSize();
    return engine::Point(size.width / 2, size.height);
}

void KWProgressBar::setVisibleByBg(bool visible) {
    if (m_pBg) m_pBg->setVisible(visible);
}

// ---- Head effect.

engine::Point KWProgressBar::getEffectPosition() {
    if (!m_pBar) return engine::Point(0, 0);
    const engine::Point p = m_pBar->getPosition();
    const engine::Size s = m_pBar->getContentSize();
    return engine::Point(p.x + s.width - 0.5f * m_fBarHeight, p.y + s.height - (0.5f * m_fBarHeight - 2));
}

void KWProgressBar::removeEffect() {
    if (!m_pEffect) return;
    // m_pEffect holds a reference, so the sprite outlives its removal from the parent until the
    // pointer is cleared.
    m_pEffect->removeFromParentAndCleanup(true);
    m_pEffect = nullptr;
}

void KWProgressBar::followEffect() {
    // Once removed, the effect does not return with a later positive value; showEffect has to be
    // called again.
    if (m_fCurValue <= 0) {
        removeEffect();
        return;
    }
    if (m_pBar && m_pBar->isVisible()) updatEffectPos();
}

void KWProgressBar::showEffect() {
    // Dropping the old sprite first keeps repeated calls from stacking effects on the bar.
    removeEffect();
    m_pEffect = engine::Sprite::create();
    if (!m_pEffect || !m_pBar) return;
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("tiejiangpuSmoke.plist");
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (!sheet || !cache->addSpriteFramesWithFile(sheet)) return;
    engine::Array* frames = engine::Array::create();
    for (int i = 1; i <= kEffectFrames; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "progressBarEffect1_%d.png", i);
        // Frames missing from the cache are skipped, which shortens the loop.
        if (engine::SpriteFrame* f = cache->spriteFrameByName(name)) frames->addObject(f);
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kEffectDelay);
    if (animation) m_pEffect->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    m_pEffect->setPosition(getEffectPosition());
    m_pBar->addChild(m_pEffect.get(), kEffectZ);
}

void KWProgressBar::updatEffectPos() {
    if (m_pEffect) m_pEffect->setPosition(getEffectPosition());
}

// ---- Animated move.

void KWProgressBar::updataProgressMoveValue(float value, float maxValue, int laps) {
    if (maxValue > 0) m_fMaxValue = maxValue;
    // Read before m_fCurValue is overwritten below, because this is where the move starts from.
    const int from = ReplyNumber::toInt(m_fCurValue);
    m_nMoveCur = m_nMoveStart = from;
    m_nMoveLaps = laps;
    m_fCurValue = value;
    // Going from 30 to 80 starts at 30, but going from 80 to 30 restarts at 0 and fills up to 30.
    // Any lap count of 1 or more restarts at 0 as well.
    if (value < from || laps >= 1) m_nMoveCur = m_nMoveStart = 0;
    m_bMoveFinish = false;
    if (!m_pBar) return;
    // Ends a move still in progress, both its ticks and a blink whose callback would start ticking
    // again.
    unschedule(schedule_selector(KWProgressBar::setCurBar));
    m_pBar->stopAllActions();
    if (laps >= 1) {
        setBarWidth(fullWidth());
        // The ticks begin when the blink is over, through the callback at the end of the sequence.
        // Three laps ask for two blinks in 0.3 s.
        m_pBar->runAction(engine::Sequence::create(
            engine::Blink::create(kBlinkTime, static_cast<unsigned int>(laps - 1)),
            engine::CallFuncAction::create(this, callfunc_selector(KWProgressBar::setStartTime)), nullptr));
    } else {
        setStartTime();
    }
    m_pBar->setVisible(true);
}

void KWProgressBar::setStartTime() {
    // m_fCurValue already holds the target. With nothing to fill, the move finishes here without
    // scheduling a tick.
    if (m_fCurValue <= 0) {
        // A value of 0 or less keeps the two caps (no division without a maximum).
        const float share = m_fMaxValue > 0 ? m_fCurValue * m_fBarSpan / m_fMaxValue : 0.0f;
        setBarWidth(share + 2 * m_fCapWidth);
        if (m_pBar) m_pBar->setVisible(false);
        m_bMoveFinish = true;
        return;
    }
    // After blinking at full width the bar drops back to its two caps and grows from there.
    if (m_nMoveLaps >= 1) setBarWidth(2 * m_fCapWidth);
    m_fMoveTime = 0;
    schedule(schedule_selector(KWProgressBar::setCurBar), kMoveTick);
}

void KWProgressBar::setCurBar(float dt) {
    if (!(dt > 0)) return;
    if (!(m_fMaxValue > 0)) {
        // Nothing to scale by: the bar shows as the width rules give it and the move ends.
        const float width = countWidth();
        // This width comes from the stored target, so the move ends in one tick.
        if (width > 0) setBarWidth(width);
        unschedule(schedule_selector(KWProgressBar::setCurBar));
        m_bMoveFinish = true;
        return;
    }
    // Because dt is above 0, the count is at least 1 and can be divided by. A dt of 0.05 gives 0.5
    // / 0.05 + 1 = 11 steps. It is worked out anew on each tick from that tick's dt.
    const int steps = ReplyNumber::toInt(kMoveTime / dt + 1);
    m_fMoveTime += dt;
    // Moving from 30 to 140 in 11 steps adds 10 per tick. Moving from 0 to 5 adds 0, so the bar
    // stands still until the final snap.
    const int inc = m_fCurValue < m_nMoveStart ? ReplyNumber::toInt(m_fCurValue / steps)
                                               : ReplyNumber::toInt((m_fCurValue - m_nMoveStart) / steps);
    if (m_fMoveTime <= dt * steps) {
        m_nMoveCur = ReplyNumber::add(m_nMoveCur, inc);
        // Keeps the running value from pushing the bar past span + 2 caps.
        if (m_nMoveCur > m_fMaxValue) m_nMoveCur = ReplyNumber::toInt(m_fMaxValue);
        setBarWidth(m_nMoveCur * m_fBarSpan / m_fMaxValue + 2 * m_fCapWidth);
        return;
    }
    // The stored value itself is cut: a move to 120 with a maximum of 100 ends with getCurValue at
    // 100, whereas showValue would keep 120.
    if (m_fCurValue > m_fMaxValue) m_fCurValue = m_fMaxValue;
    // Sets the exact end width, making up for what the whole-number increments left out.
    setBarWidth(m_fCurValue * m_fBarSpan / m_fMaxValue + 2 * m_fCapWidth);
    unschedule(schedule_selector(KWProgressBar::setCurBar));
    m_bMoveFinish = true;
}
