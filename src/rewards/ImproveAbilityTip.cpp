#include "rewards/ImproveAbilityTip.h"

ImproveAbilityTip::ImproveAbilityTip() {
    init();
    // Nothing to show until the advice rows join.
    setContentSize(engine::Size(0, 0));
}
