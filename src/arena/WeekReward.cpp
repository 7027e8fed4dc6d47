#include "arena/WeekReward.h"

#include "arena/ArenaPanel.h"
#include "arena/ArenaViewIds.h"
#include "engine/Create.h"

WeekReward* WeekReward::create(int dan) {
    return engine::create<WeekReward>(&WeekReward::initView, dan);
}

bool WeekReward::initView(int dan) {
    if (!BaseView::init()) return false;
    m_dan = dan;
    setContentSize(engine::Size(640, 400));
    return true;
}

void WeekReward::refresh(engine::Object*) {
    ++m_refreshes;
}

void WeekReward::BacktoArena() {
    ArenaPanel::backFrom(ViewIds::kWeekReward);
}
