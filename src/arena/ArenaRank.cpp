#include "arena/ArenaRank.h"

#include "arena/ArenaPanel.h"
#include "arena/ArenaViewIds.h"
#include "engine/Create.h"

ArenaRank* ArenaRank::create(int kind) {
    return engine::create<ArenaRank>(&ArenaRank::initView, kind);
}

bool ArenaRank::initView(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    setContentSize(engine::Size(640, 400));
    return true;
}

void ArenaRank::refresh() {
    ++m_refreshes;
}

void ArenaRank::BacktoArena() {
    ArenaPanel::backFrom(ViewIds::kArenaRank);
}
