#include "arena/RankingEntrance.h"

#include "engine/Create.h"

RankingEntrance* RankingEntrance::create() {
    return engine::create<RankingEntrance>(&RankingEntrance::init);
}

bool RankingEntrance::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(800, 480));
    return true;
}
