#include "tower/LimitTimeWarView.h"

#include "engine/Create.h"

namespace {
const engine::Size kPanelSize(600, 400);
}

LimitTimeWarView* LimitTimeWarView::create() {
    return engine::create<LimitTimeWarView>(&LimitTimeWarView::init);
}

bool LimitTimeWarView::init() {
    if (!BaseView::init()) return false;
    setContentSize(kPanelSize);
    return true;
}
