#include "arena/RankRewardView.h"

#include "engine/Create.h"

RankRewardView* RankRewardView::create() {
    return engine::create<RankRewardView>(&RankRewardView::init);
}

bool RankRewardView::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(640, 400));
    return true;
}

void RankRewardView::refresh(engine::Object*) {
    ++m_refreshes;
}
