/*
 * Turns thumb positions into values and back, and lets an owner accept or refuse them. A drag goes
 * from ccTouchMoved through setBarPos, which derives the value from x; the end buttons change
 * m_curValue first and pass the matching x to setBarPosSelf. Both ask through updateCallBack and
 * move the thumb through placeThumb, while callBack reports the final value. Call setSize and
 * setRealMaxValue before setValue: with no travel the value becomes 0, and it is capped to the
 * real maximum, which starts at 0.
 */
#include "widgets/xSlider.h"

#include "engine/ControlButton.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/XScale9Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kSheet = "component.plist";
constexpr int kButtonOffset = -25;
constexpr int kThumbOffset = -10;

// The sizes are floats, so whole numbers above 16777216 may be rounded on their way to the owner.
engine::SizeValue* sizeOf(double width, double height) {
    return engine::SizeValue::create(engine::Size(static_cast<float>(width), static_cast<float>(height)));
}
} // namespace

double xSlider::amountWithin(double value, double maximum) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(value > 0)) return 0;
    return std::min(value, maximum);
}

xSlider* xSlider::create() {
    return engine::create<xSlider>(&xSlider::init);
}

xSlider::~xSlider() {
    removeAllChildrenWithCleanup(true);
}

bool xSlider::init() {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, kThumbOffset);
    setTouchEnabled(true);
    m_inset = style()->getTagPlatform() == 1 ? 21 : 23;
    const bool pad = onPad();
    // When onPad() is true no sheet is loaded here, so the frames must already be in the cache;
    // otherwise the sprites below are null and init fails.
    if (!pad) {
        const char* sheet = Singleton<PathManager>::instance()->getPListFilePath(kSheet);
        if (!sheet || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
            // The path may be null, which must not reach %s, so the bare sheet name is logged
            // instead.
            engine::log("xSlider: sheet %s cannot be loaded", sheet ? sheet : kSheet);
            return false;
        }
    }
    m_pTrack = XScale9Sprite::createWithSpriteFrameName("controlBg.png");
    m_pBar = XScale9Sprite::createWithSpriteFrameName("controlBar.png");
    XScale9Sprite* thumbFace = XScale9Sprite::createWithSpriteFrameName("controlthumbUp.png");
    // A second sprite of the same frame, because each button state needs its own node; the thumb
    // thus looks the same when pressed.
    XScale9Sprite* thumbLit = XScale9Sprite::createWithSpriteFrameName("controlthumbUp.png");
    engine::LabelTTF* thumbLabel = engine::LabelTTF::create("", "Helvetica", 10);
    if (!m_pTrack || !m_pBar || !thumbFace || !thumbLit || !thumbLabel) return false;
    m_pTrack->setAnchorPoint(engine::Point(0, 0));
    m_pBar->setAnchorPoint(engine::Point(0, 0));
    m_pThumb = engine::ControlButton::create(thumbLabel, thumbFace);
    if (!m_pThumb) return false;
    m_pThumb->setBackgroundSpriteForState(thumbLit, engine::Control::kStateHighlighted);
    const float thumbSide = pad ? 55 : 70 / engine::Director::sharedDirector()->getContentScaleFactor();
    m_pThumb->setPreferredSize(engine::Size(thumbSide, thumbSide));
    m_pThumb->setZoomOnTouchDown(false);

    m_pAddBtn = XCustomButton::create(this, callfunc_selector(xSlider::clickAddHandler),
                                      "controlAddNormal.png", "controlAddLight.png",
                                      pad ? "" : "controlAddNormal.png", kSheet, kButtonOffset);
    m_pReduceBtn = XCustomButton::create(this, callfunc_selector(xSlider::clickReduceHandler),
                                         "controlReduceNormal.png", "controlReduceLight.png",
                                         pad ? "" : "controlReduceNormal.png", kSheet, kButtonOffset);
    if (!m_pAddBtn || !m_pReduceBtn) return false;
    // Added from back to front: the bar lies over the track and the thumb over the bar.
    addChild(m_pTrack);
    addChild(m_pBar);
    addChild(m_pThumb);
    addChild(m_pAddBtn);
    addChild(m_pReduceBtn);

    const engine::Size minus = m_pReduceBtn->getContentSize();
    // The track starts where the minus button ends and is centred on its height.
    m_pTrack->setPosition(engine::Point(minus.width, (minus.height - m_pTrack->getContentSize().height) / 2));
    const engine::Point track = m_pTrack->getPosition();
    m_pBar->setPosition(engine::Point(
        static_cast<float>(track.x + m_inset + (pad ? 0 : 5)),
        track.y + (m_pTrack->getPreferredSize().height - m_pBar->getPreferredSize().height) / 2));
    // Centre of the thumb at value 0. With a minus button 40 x 40, an inset of 23 and a thumb 35
    // wide it is (40 + 23 + 17.5, 20) = (80.5, 20).
    m_thumbOrigin = engine::Point(
        static_cast<float>(track.x + m_inset + m_pThumb->getContentSize().width / 2), minus.height / 2);
    m_pThumb->setPosition(m_thumbOrigin);
    m_pReduceBtn->setPosition(engine::Point(minus.width / 2, minus.height / 2));
    // A placeholder until setSize, which knows the width, moves the button to the right end.
    m_pAddBtn->setPosition(engine::Point(0, 0));
    m_bActive = true;
    return true;
}

// Does not move the thumb, so setValue has to follow for it to fit the new travel.
void xSlider::setSize(float width, float height) {
    m_width = width;
    setContentSize(engine::Size(width, height));
    // After a failed init there may be no parts to lay out; the size is stored all the same.
    if (!m_pAddBtn) return;
    const engine::Size plus = m_pAddBtn->getContentSize();
    m_pTrack->setPreferredSize(engine::Size(width - 2 * plus.width, m_pTrack->getContentSize().height));
    m_pAddBtn->setPosition(engine::Point(width - plus.width / 2, plus.height / 2));
    // The distance the thumb's centre can run. Width 300, buttons 40, inset 23 and thumb 35 give
    // 300 - 126 - 35 = 139, so the centre goes from 80.5 to 219.5, as far from the right end as
    // from the left.
    m_travel = width - (2 * plus.width + 2 * m_inset) - m_pThumb->getContentSize().width;
}

void xSlider::setCallBack(engine::Object* target, SEL_SliderHandler finishedSelector,
                          SEL_SliderHandler updateSelector) {
    // setAddCallBack writes the same m_pTarget, so all three selectors run on whichever target was
    // given last.
    m_pTarget = target;
    m_finishedSelector = finishedSelector;
    m_updateSelector = updateSelector;
}

void xSlider::setAddCallBack(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_pTarget = target;
    m_addSelector = selector;
}

void xSlider::setValue(double value, double maximum) {
    m_curValue = value;
    if (value < 0) engine::log("测试");
    m_maxValue = maximum;
    m_bActive = true;
    if (!(maximum > 0)) {
        m_maxValue = 1;
        m_bActive = false;
    }
    // Sets the value without asking the owner. With origin 80.5 and travel 139, 25 of 100 puts the
    // thumb at 115.25. setBarPos then works m_curValue out again from the clamped x, so 150 of 100
    // ends as 100, or as the real maximum if that is lower.
    setBarPos(m_thumbOrigin.x + m_travel * value / m_maxValue, false);
}

double xSlider::clampX(double x) const {
    // Needed before std::clamp, whose result is undefined when the upper bound is below the lower
    // one, as a negative travel would make it.
    if (!(m_travel > 0)) return m_thumbOrigin.x;
    return std::clamp(x, static_cast<double>(m_thumbOrigin.x), m_thumbOrigin.x + m_travel);
}

// Moves the pictures only; m_curValue and the owner are left to the callers.
void xSlider::placeThumb(double x) {
    if (!m_pThumb) return;
    m_pThumb->setPositionX(static_cast<float>(x));
    const double width = x - m_pTrack->getPositionX();
    m_pBar->setPreferredSize(
        engine::Size(width > 0 ? static_cast<float>(width) : 0, m_pBar->getPreferredSize().height));
}

void xSlider::setBarPos(double x, bool ask) {
    x = clampX(x);
    // No travel: value 0 at the origin, nothing divided by it.
    double value = m_travel > 0 ? (x - m_thumbOrigin.x) / m_travel * m_maxValue : 0;
    if (value < 0) value = 0;
    // On an answer of 0, updateCallBack has already put the thumb and value at the real maximum,
    // so nothing may be placed here. Any other answer but 1 leaves both as they were.
    if (ask && !updateCallBack(value, true)) return;
    placeThumb(x);
    // The cap applies to the value and not to the thumb: with maximum 100 and real maximum 60, an
    // accepted drag to 80 shows the thumb at 80 but stores 60. The snap at the end of the drag
    // brings the thumb back to 60.
    if (value > m_realMaxValue) value = m_realMaxValue;
    m_curValue = value;
}

// Asks with m_curValue, not with a value derived from x, so callers must set m_curValue first. A
// refusal moves nothing and returns false.
bool xSlider::setBarPosSelf(double x) {
    x = clampX(x);
    double value = m_curValue;
    if (!updateCallBack(value, false)) return false;
    placeThumb(x);
    return true;
}

// Returns true to accept, also when there is no target or selector to ask. With fixOnRefusal an
// answer of 0 changes value, and the slider itself, to the real maximum.
bool xSlider::updateCallBack(double& value, bool fixOnRefusal) {
    engine::log("xSlider: t_culvalue  = %f", value);
    const double asked = value > m_maxValue ? m_maxValue : value;
    engine::log("xSlider: t_tempCulvalue  = %f", asked);
    m_pPayload = sizeOf(asked, m_maxValue);
    engine::RefPtr<engine::Object> target(m_pTarget.get());
    if (!target || !m_updateSelector) return true;
    // The owner's handler may drop the slider or set off another request that replaces m_pPayload;
    // these references keep the slider and the payload in use alive through the call.
    engine::RefPtr<xSlider> hold(this);
    engine::RefPtr<engine::SizeValue> payload = m_pPayload;
    int answer = 0;
    (target.get()->*m_updateSelector)(payload.get(), &answer);
    if (answer == 0 && fixOnRefusal) {
        // setValue places the thumb without asking, so this cannot loop back into updateCallBack.
        setValue(m_realMaxValue, m_maxValue);
        value = m_realMaxValue;
        m_pPayload = sizeOf(m_realMaxValue, m_maxValue);
        payload = m_pPayload;
        int again = 0;
        (target.get()->*m_updateSelector)(payload.get(), &again);
    }
    return answer == 1;
}

void xSlider::autoResetPos() {
    double steps = 0;
    if (m_travel > 0 && m_pThumb)
        steps = std::ceil(static_cast<float>((m_pThumb->getPositionX() - m_thumbOrigin.x) / m_travel *
                                             m_maxValue / m_unit));
    double value = ReplyNumber::toInt(steps * m_unit);
    // The real maximum wins over the step: with 45 allowed, 50 becomes 45 although that is no
    // multiple of 10.
    if (value > m_realMaxValue) value = ReplyNumber::toInt(m_realMaxValue);
    setValue(value, m_maxValue);
}

bool xSlider::callBack() {
    engine::SizeValue* size = sizeOf(m_curValue, m_maxValue);
    engine::RefPtr<engine::Object> target(m_pTarget.get());
    if (target && m_finishedSelector) (target.get()->*m_finishedSelector)(size, nullptr);
    return true;
}

void xSlider::clickAddHandler() {
    if (m_bDragging) return;
    if (!m_bActive) {
        engine::RefPtr<engine::Object> target(m_pTarget.get());
        if (target && m_addSelector) (target.get()->*m_addSelector)(sizeOf(m_curValue, m_maxValue));
        return;
    }
    m_curValue += m_unit;
    if (m_curValue >= m_maxValue) m_curValue = m_maxValue;
    // A click can come before the first setValue, when the slider is active but m_maxValue is
    // still 0; the test avoids dividing by it.
    const double x = m_maxValue > 0 ? m_thumbOrigin.x + m_travel * m_curValue / m_maxValue : m_thumbOrigin.x;
    if (!setBarPosSelf(x)) m_curValue -= m_unit;
    callBack();
}

void xSlider::clickReduceHandler() {
    if (m_bDragging || !m_bActive) return;
    auto xFor = [this](double v) {
        return m_maxValue > 0 ? m_thumbOrigin.x + m_travel * v / m_maxValue : m_thumbOrigin.x;
    };
    // The owner is asked twice in one click, first with the present value and then with the
    // lowered one: from 30 with unit 10 it gets 30, then 20. callBack then reports the result.
    setBarPosSelf(xFor(m_curValue));
    m_curValue -= m_unit;
    if (m_curValue <= 0) m_curValue = 0;
    setBarPosSelf(xFor(m_curValue));
    callBack();
}

// Targeted and swallowing at the panel grade - 10 (PanelTouch::follow in init), read as it
// registers.
void xSlider::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool xSlider::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_pThumb || !touch || !BaseButton::shownForTouch(this)) return false;
    // The thumb is a child, so its box is in the slider's own space and the touch is converted to
    // that.
    if (!m_pThumb->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) return false;
    m_dragStartX = convertTouchToNodeSpace(touch).x;
    m_thumbStartX = m_pThumb->getPositionX();
    m_bDragging = true;
    return true;
}

void xSlider::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_bActive || !touch) return;
    m_lastDragX = convertTouchToNodeSpace(touch).x;
    // The move is measured from where the touch began, so the thumb keeps its distance from the
    // finger instead of jumping under it. A thumb at 115.25 taken at 120 and dragged to 130 goes
    // to 125.25, about 32.2 of 100.
    setBarPos(m_thumbStartX + (m_lastDragX - m_dragStartX), true);
}

void xSlider::endDrag() {
    // Cleared before the active test, since an inactive slider also takes touches and the buttons
    // would otherwise stay blocked.
    m_bDragging = false;
    if (!m_bActive) return;
    autoResetPos();
    callBack();
}

void xSlider::ccTouchEnded(engine::Touch*, engine::Event*) {
    endDrag();
}

void xSlider::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled drag ends as a lifted one: snapped and reported.
    endDrag();
}
