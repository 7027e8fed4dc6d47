#include "recruit/RisingStar.h"

#include "engine/Create.h"

RisingStar* RisingStar::create() {
    return engine::create<RisingStar>([](RisingStar* view) { return view->init(); });
}

bool RisingStar::init() {
    if (!BaseView::init()) return false;
    // The framed panel size until the generals' list joins.
    setContentSize(engine::Size(800, 480));
    return true;
}
