#include "widgets/XScrollView.h"

XScrollView* XScrollView::create() {
    auto* view = new XScrollView();
    if (!view->initWithViewSize(engine::Size(200, 200), nullptr)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}
