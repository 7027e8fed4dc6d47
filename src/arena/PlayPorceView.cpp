#include "arena/PlayPorceView.h"

#include "engine/Create.h"

PlayPorceView* PlayPorceView::create() {
    return engine::create<PlayPorceView>(&PlayPorceView::init);
}

bool PlayPorceView::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(640, 400));
    return true;
}

void PlayPorceView::refresh(engine::Object*) {
    ++m_refreshes;
}

void PlayPorceView::returnfightPanel() {
    ++m_returns;
}
