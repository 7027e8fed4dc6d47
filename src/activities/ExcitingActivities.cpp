#include "activities/ExcitingActivities.h"

#include "engine/Create.h"

ExcitingActivities* ExcitingActivities::create() {
    return engine::create<ExcitingActivities>(&ExcitingActivities::init);
}

bool ExcitingActivities::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size());
    return true;
}
