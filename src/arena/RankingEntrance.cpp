#include "arena/RankingEntrance.h"

#include "engine/Create.h"

RankingEntrance* RankingEntrance::create() {
    return engine::create<RankingEntrance>([](RankingEntrance* panel) {
        if (!panel->init()) return false;
        // Nothing to show until the boards join.
        panel->setContentSize(engine::Size(0, 0));
        return true;
    });
}
