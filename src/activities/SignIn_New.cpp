#include "activities/SignIn_New.h"

#include "engine/Create.h"

SignIn_New* SignIn_New::create() {
    return engine::create<SignIn_New>(&SignIn_New::init);
}

bool SignIn_New::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
