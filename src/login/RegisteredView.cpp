#include "login/RegisteredView.h"

#include "engine/Create.h"

RegisteredView* RegisteredView::create() {
    return engine::create<RegisteredView>();
}
