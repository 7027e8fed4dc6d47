#include "recruit/GeneralsRecruited.h"

#include "engine/Create.h"

GeneralsRecruited* GeneralsRecruited::create() {
    return engine::create<GeneralsRecruited>([](GeneralsRecruited* view) { return view->init(); });
}

bool GeneralsRecruited::init() {
    if (!BaseView::init()) return false;
    // The framed panel size until the recruiting page joins.
    setContentSize(engine::Size(800, 480));
    return true;
}
