#include "widgets/XScrollView.h"

#include "engine/Create.h"

XScrollView* XScrollView::create() {
    return engine::create<XScrollView>(&XScrollView::initWithViewSize, engine::Size(200, 200), nullptr);
}
