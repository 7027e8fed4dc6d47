#include "arena/PlayPorceView.h"

#include "engine/Create.h"

PlayPorceView* PlayPorceView::create() {
    return engine::create<PlayPorceView>(&PlayPorceView::init);
}
