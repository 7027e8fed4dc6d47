#include "arena/RankRewardView.h"

#include "engine/Create.h"

RankRewardView* RankRewardView::create() {
    return engine::create<RankRewardView>(&RankRewardView::init);
}
