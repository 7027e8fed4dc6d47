#include "friends/InteractionPanel.h"

#include "engine/Create.h"

InteractionPanel* InteractionPanel::create() {
    return engine::create<InteractionPanel>(&InteractionPanel::init);
}

bool InteractionPanel::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(600, 400));
    return true;
}
