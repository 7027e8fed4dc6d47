#include "arena/ArenaShop.h"

#include "arena/ArenaPanel.h"
#include "arena/ArenaViewIds.h"
#include "engine/Create.h"

ArenaShop* ArenaShop::create(int dan) {
    return engine::create<ArenaShop>(&ArenaShop::initView, dan);
}

bool ArenaShop::initView(int dan) {
    if (!BaseView::init()) return false;
    m_dan = dan;
    setContentSize(engine::Size(640, 400));
    return true;
}

void ArenaShop::BacktoArena() {
    ArenaPanel::backFrom(ViewIds::kArenaShop);
}
