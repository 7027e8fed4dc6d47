#include "arena/PeriodReward.h"

#include "engine/Create.h"

PeriodReward* PeriodReward::create(int dan) {
    return engine::create<PeriodReward>(&PeriodReward::initView, dan);
}

bool PeriodReward::initView(int dan) {
    if (!BaseView::init()) return false;
    m_dan = dan;
    setContentSize(engine::Size(640, 400));
    return true;
}

void PeriodReward::refresh(engine::Object*) {
    ++m_refreshes;
}
