/*
 * Runs a one-second countdown that ends in a single callback. Both startTimer and each tick go
 * through setTimer, which draws the time and, below one second, stops the tick and calls the
 * handler. The seconds left are kept in m_shown, which is both the count and the last value drawn.
 */
#include "tower/RunWarWaitPanel.h"

#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kTipsSize = 18;
constexpr int kTipsColour = 45;
} // namespace

RunWarWaitPanel::~RunWarWaitPanel() = default;

RunWarWaitPanel* RunWarWaitPanel::create() {
    return engine::create<RunWarWaitPanel>(&RunWarWaitPanel::init);
}

bool RunWarWaitPanel::init() {
    if (!Layer::init()) return false;
    if (!buildLayout(
            this, {"RunWarWaitPanel",
                   "run_war_wait.ccbi",
                   {named(label(m_pLabelTips, "m_pLabelTips")), named(node(m_pLabelTimer, "m_pLabelTimer"))},
                   PanelLayout::Load::Owned}))
        return false;
    if (m_pLabelTimer) m_pLabelTimer->setVisible(true);
    return true;
}

// The target is held as a plain pointer, so the caller must keep it alive until the handler has
// run.
void RunWarWaitPanel::startTimer(int seconds, engine::Object* target, engine::SEL_CallFunc done, bool last) {
    m_pTarget = target;
    m_done = done;
    m_last = last;
    // Scheduled before setTimer, which unschedules again when seconds is below 1; in the other
    // order the tick would go on after the end.
    schedule(schedule_selector(RunWarWaitPanel::onTimerCountdown), 1.0f);
    // The handler may run inside setTimer and drop the panel, whose members are still used below.
    engine::RefPtr<RunWarWaitPanel> keep(this);
    setTimer(seconds);
    if (m_pLabelTips) {
        style()->setDefaultFont(m_pLabelTips.get(), static_cast<float>(style()->getFontSizeOf(kTipsSize)),
                                kTipsColour, SystemStyle::kDefFontName);
        m_pLabelTips->setString(panelText(last ? "BOSS_Time" : "nextEnemyTime").c_str());
    }
}

void RunWarWaitPanel::setTimer(int seconds) {
    if (m_pLabelTimer) m_pLabelTimer->setVisible(true);
    if (seconds < 1) {
        if (m_pLabelTimer) m_pLabelTimer->setVisible(false);
        unschedule(schedule_selector(RunWarWaitPanel::onTimerCountdown));
        engine::RefPtr<RunWarWaitPanel> keep(this);
        engine::Object* target = m_pTarget;
        engine::SEL_CallFunc done = m_done;
        // Target and handler are cleared before the call, so a setTimer made from within the
        // handler cannot run it twice.
        m_pTarget = nullptr;
        m_done = nullptr;
        if (target && done) (target->*done)();
        seconds = 0;
    }
    // Starts at -1, so the first time is drawn even when it is 0.
    if (seconds == m_shown) return;
    m_shown = seconds;
    char shown[16];
    // 125 seconds gives "02:05"; minutes are not folded into hours, so 3600 gives "60:00".
    std::snprintf(shown, sizeof shown, "%02d:%02d", seconds / 60, seconds % 60);
    if (m_pLabelTimer) m_pLabelTimer->setString(shown);
}

void RunWarWaitPanel::onTimerCountdown(float) {
    setTimer(m_shown - 1);
}

// Only the tick stops: the time shown stays, and the handler is kept but not called.
void RunWarWaitPanel::stopTime() {
    unschedule(schedule_selector(RunWarWaitPanel::onTimerCountdown));
}
