#include "city/BuffView.h"

#include "engine/Create.h"

BuffView* BuffView::create() {
    return engine::create<BuffView>(&BuffView::init);
}

bool BuffView::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size(300, 200));
    return true;
}
