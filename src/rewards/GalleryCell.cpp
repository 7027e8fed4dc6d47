/*
 * Draws one box of the row and counts its waiting time down. setInfo copies the box's numbers into
 * members and starts or stops the shared timer, whose ticks run showTime until the wait is over.
 * The box number is kept as the tag of both the icon and the button, and either one passes its tag
 * to Gallery::callFuncServer. The button relies on being enabled or disabled, while the icon's
 * touch handlers test canOpenNow themselves.
 */
#include "rewards/GalleryCell.h"

#include "core/Global.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "rewards/Gallery.h"
#include "rewards/RewardsLook.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/BaseButton.h"
#include "widgets/XButton.h"

using rewards_look::show;

GalleryCell* GalleryCell::create(Gallery* gallery) {
    return engine::create<GalleryCell>(&GalleryCell::initView, gallery);
}

GalleryCell::~GalleryCell() {
    // The check keeps a late destruction from creating the timer manager anew. Removing the entry
    // keeps the timer from ticking a destroyed cell.
    if (Singleton<TimerManager>::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(GalleryCell::showTime));
}

bool GalleryCell::initView(Gallery* gallery) {
    if (!engine::Layer::init()) return false;
    m_gallery = gallery;
    setTouchMode(engine::kTouchesOneByOne);
    // The priority is given as a function, 100 lower than the panel's; the engine's touch order
    // asks lower numbers first.
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 100; });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The layout's box button names a frame of this sheet: it is in the cache before it is looked up.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("Gallery.plist"));
    m_layoutRoot = buildLayout(
        this, {"GalleryCell",
               "GalleryCell.ccbi",
               {node(m_pBut, "2"), label(m_nameLabel, "5", nullptr, {16, 26}),
                label(m_timesLabel, "4", nullptr, {16, 28}), label(m_timeLabel, "3", nullptr, {16, 28}),
                label(m_stateLabel, "7", nullptr, {16, 1005}), node(m_btnPlace, "6")}});
    if (!m_layoutRoot) return false;
    // Nothing else in the cell writes this label, so the text from the layout is cleared here.
    show(m_stateLabel, "");
    // The callback takes no argument, so callServer learns the box from the button's tag, which
    // setInfo sets.
    m_openBtn =
        XButton::create(panelText("Open"), this, callfunc_selector(GalleryCell::callServer), 0, 50, 37, 3, 0);
    if (m_openBtn && m_btnPlace) {
        m_openBtn->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_openBtn->ignoreAnchorPointForPosition(false);
        m_openBtn->setPosition(0, 0);
        m_btnPlace->addChild(m_openBtn);
    }
    return true;
}

// Adding and removing must name the same target and selector, as the destructor does too.
void GalleryCell::setCounting(bool on) {
    TimerManager* timer = Singleton<TimerManager>::instance();
    if (on)
        timer->addTimerObjectForKey(this, callfuncO_selector(GalleryCell::showTime));
    else
        timer->removeTimerObjectForKey(this, callfuncO_selector(GalleryCell::showTime));
    m_counting = on;
}

void GalleryCell::setInfo(int index, engine::Dictionary* boxInfo) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    // Both sheets are loaded before the test, so the second is not skipped when the first
    // succeeds. The cell gives up only when neither is there.
    const bool gallerySheet = cache->addSpriteFramesWithFile(paths->getPListFilePath("Gallery.plist"));
    const bool widgetSheet = cache->addSpriteFramesWithFile(paths->getComponentSkinFile());
    if (!gallerySheet && !widgetSheet) return;
    // Cells count from 0 and boxes from 1: index 0 shows box "1" with "GalleryIcon_1.png", and its
    // taps send 1.
    const int n = index + 1;
    if (m_pBut) {
        if (engine::SpriteFrame* icon = cache->spriteFrameByName("GalleryIcon_" + std::to_string(n) + ".png"))
            m_pBut->setDisplayFrame(icon);
        m_pBut->setTag(n);
    }
    show(m_nameLabel, kindText("GalleryRewardType", n));
    engine::Dictionary* box = rewards_look::dictOf(boxInfo, std::to_string(n));
    m_receiveTimes = ReplyNumber::intOf(box, "ReceiveTimes");
    m_maxReceiveTimes = ReplyNumber::intOf(box, "MaxReceiveTimes");
    m_needTime = ReplyNumber::intOf(box, "NeedTime");
    // The comparison is strict: a need time of 86400 counts as day-long and hides the
    // "used/allowed" text, 86399 does not.
    if (m_needTime > kDayLong)
        show(m_timesLabel, "");
    else
        show(m_timesLabel,
             "（" + std::to_string(m_receiveTimes) + "/" + std::to_string(m_maxReceiveTimes) + "）");
    if (m_openBtn) m_openBtn->setTag(n);
    // A wait already over reads as none left: the ticks count down from 0 at the lowest.
    m_countdown = ReplyNumber::intOf(box, "NextReceiveTime", ReplyNumber::kTime);
    // Looks at the wait alone; the branch below may still turn the button off, so it has to come
    // later. With a need time of 3600 and no wait left, 2 of 3 openings used leaves the button on,
    // and 3 of 3 turns it off.
    if (m_openBtn) m_openBtn->setEnabled(m_countdown < 1);
    if (m_needTime > kDayLong || m_receiveTimes < m_maxReceiveTimes) {
        if (m_timeLabel) style()->setColor(m_timeLabel, 1006);
        // The time text is not written here but by showTime at its ticks.
        setCounting(true);
    } else {
        if (m_openBtn) m_openBtn->setEnabled(false);
        show(m_timeLabel, panelText("GalleryTimeEnd"));
        setCounting(false);
    }
}

void GalleryCell::showTime(engine::Object*) {
    m_countdown = ReplyNumber::subtract(m_countdown, 1);
    // The timer is not stopped at 0. Later ticks subtract again, land here and put the countdown
    // back to 0, until setInfo stops the count or the cell goes.
    if (m_countdown < 1) {
        // The wait is over: the button opens (a day-long box counts down whatever its openings say).
        if (m_openBtn) m_openBtn->setEnabled(true);
        if (m_timeLabel) style()->setColor(m_timeLabel, 28);
        m_countdown = 0;
    }
    show(m_timeLabel, StringUtils::formatTime(m_countdown));
}

void GalleryCell::callServer() {
    if (m_gallery && m_openBtn) m_gallery->callFuncServer(m_openBtn->getTag(), true);
}

bool GalleryCell::touchOnIcon(engine::Touch* touch) const {
    if (!m_pBut || !m_pBut->getParent() || !touch) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to that space and
    // not to the icon's own.
    const engine::Point at = m_pBut->getParent()->convertTouchToNodeSpace(touch);
    return m_pBut->boundingBox().containsPoint(at);
}

void GalleryCell::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool GalleryCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // A touch that is off the icon, or on a box that cannot be opened now, is refused and left to
    // others.
    m_touchClaimed = touchOnIcon(touch) && canOpenNow();
    return m_touchClaimed;
}

void GalleryCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The claim is cleared before the call, so one touch opens at most once. A finger that slid
    // off the icon opens nothing.
    const bool claimed = m_touchClaimed;
    m_touchClaimed = false;
    if (claimed && touchOnIcon(touch) && m_gallery && m_pBut)
        m_gallery->callFuncServer(m_pBut->getTag(), false);
}
