#include "arena/RankingEntrance.h"

#include "engine/Create.h"

RankingEntrance* RankingEntrance::create() {
    return engine::create<RankingEntrance>(&RankingEntrance::init);
}
