#include "tower/RunWarWaitPanel.h"

#include "engine/Create.h"

RunWarWaitPanel* RunWarWaitPanel::create() {
    return engine::create<RunWarWaitPanel>(&RunWarWaitPanel::init);
}

void RunWarWaitPanel::startTimer(int seconds, engine::Object* target, engine::SEL_CallFunc done, bool last) {
    m_remaining = seconds > 0 ? seconds : 0;
    m_pTarget = target;
    m_done = done;
    m_last = last;
    schedule(schedule_selector(RunWarWaitPanel::onTick), 1.0f);
}

void RunWarWaitPanel::onTick(float) {
    if (--m_remaining > 0) return;
    unschedule(schedule_selector(RunWarWaitPanel::onTick));
    engine::RefPtr<RunWarWaitPanel> keep(this);
    if (m_pTarget && m_done) (m_pTarget->*m_done)();
}
