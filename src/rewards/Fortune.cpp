#include "rewards/Fortune.h"

#include "engine/Create.h"

Fortune* Fortune::create() {
    return engine::create<Fortune>(&Fortune::init);
}

bool Fortune::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
