#include "rewards/Gallery.h"

#include "engine/Create.h"

Gallery* Gallery::create() {
    return engine::create<Gallery>(&Gallery::init);
}

bool Gallery::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
