#include "activities/ExcitingActivities.h"

#include "engine/Create.h"

ExcitingActivities* ExcitingActivities::create() {
    return engine::create<ExcitingActivities>(&ExcitingActivities::init);
}
