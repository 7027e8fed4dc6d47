/*
 * Runs a full-screen countdown whose end sends the player out to a new login. create gives a layer
 * that claims touches but has no content yet; callTimer then builds the layout, fills in the
 * attacker's name, runs the first step itself and leaves the later ones to the scheduler. A step
 * shows m_seconds and then lowers it, and the step that finds zero or less calls removeTimer.
 * m_bEnded ties these methods together: once it is set, steps and further ends return at once.
 */
#include "city/SiegeCountdown.h"

#include "city/CityContext.h"
#include "city/CityScene.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "net/LoginPort.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <climits>

SiegeCountdown* SiegeCountdown::create() {
    return engine::create<SiegeCountdown>(&SiegeCountdown::initCountdown);
}

bool SiegeCountdown::initCountdown() {
    m_pScheduler = engine::Director::sharedDirector()->getScheduler();
    if (!init()) return false;
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(INT_MIN);
    setTouchEnabled(true);
    return true;
}

bool SiegeCountdown::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void SiegeCountdown::callTimer(int seconds, const std::string& attackerName) {
    m_pRoot = buildLayout(
        this, {.panel = "SiegeCountdown", .file = "attacked.ccbi", .attach = PanelLayout::Attach::None});
    if (m_pRoot) {
        m_pBackground = m_pRoot->getChildByTag(3);
        m_pPanel = m_pRoot->getChildByTag(1);
    }
    if (m_pPanel) {
        m_pCountLabel = dynamic_cast<engine::LabelBMFont*>(m_pPanel->getChildByTag(2));
        m_pTipLabel = dynamic_cast<engine::LabelTTF*>(m_pPanel->getChildByTag(1));
    }
    if (!m_pBackground || !m_pPanel || !m_pCountLabel || !m_pTipLabel)
        engine::log("SiegeCountdown: attacked.ccbi lacks a node (background %d, panel %d, count %d, tip %d)",
                    m_pBackground != nullptr, m_pPanel != nullptr, m_pCountLabel != nullptr,
                    m_pTipLabel != nullptr);
    if (m_pTipLabel) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pTipLabel, static_cast<float>(style->getFontSizeOf(28)), -1,
                              style->getDefFontName().c_str());
        engine::Array* values = engine::Array::create();
        // A plain label: the name stands as written.
        values->addObject(engine::String::create(attackerName));
        const std::string tip = texts()->getLanguageByKeyReplaceArray("SiegeTips", values);
        m_pTipLabel->setString(tip.c_str());
    }
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    if (m_pBackground) m_pBackground->setContentSize(win);
    if (m_pPanel) m_pPanel->setPosition(engine::Point(win.width / 2, win.height / 2));

    m_seconds = seconds;
    // The first step may call removeTimer, which can drop the last outside reference; hold keeps
    // the layer alive so that m_bEnded can still be read after it.
    engine::RefPtr<SiegeCountdown> hold(this);
    setUpdateCountdown();
    // A count that ended on its first step leaves nothing to show or to schedule.
    if (m_bEnded) return;
    m_pScheduler->scheduleSelector(schedule_selector(SiegeCountdown::setUpdateCountdown), this, 1.0f, false);
    if (m_pRoot) addChild(m_pRoot);
}

void SiegeCountdown::setUpdateCountdown(float) {
    if (m_bEnded) return;
    // m_seconds is still lowered after removeTimer, so the layer must outlive its removal from the
    // parent.
    engine::RefPtr<SiegeCountdown> hold(this);
    m_text = std::to_string(m_seconds);
    if (m_pCountLabel) m_pCountLabel->setString(m_text.c_str());
    // With a start of 2 the label reads 2, 1, 0 and the third step ends the count; a start of 0 or
    // below ends inside callTimer.
    if (m_seconds <= 0) removeTimer();
    --m_seconds;
}

void SiegeCountdown::removeTimer() {
    if (m_bEnded) return;
    // Set before the teardown, so that a call arriving during it cannot start a second scene
    // change.
    m_bEnded = true;
    engine::RefPtr<SiegeCountdown> hold(this);
    m_pScheduler->unscheduleSelector(schedule_selector(SiegeCountdown::setUpdateCountdown), this);
    removeFromParentAndCleanup(true);
    // Without a city scene the leave state is skipped, but the change to the login still follows.
    if (CityScene* city = Singleton<CityContext>::instance()->getCityScene())
        city->setCityLeaveState(kCityLeaveRelogin);
    loginPort().changeScene();
}

int SiegeCountdown::getTimetoReadthetable(engine::Dictionary* reply) {
    // A null reply, a missing body and a body that is not a dictionary all end in 0.
    auto* body = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
    return body ? ReplyNumber::intOf(body, "FightResTime") : 0;
}
