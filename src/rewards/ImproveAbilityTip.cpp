#include "rewards/ImproveAbilityTip.h"

ImproveAbilityTip::ImproveAbilityTip() {
    init();
}
