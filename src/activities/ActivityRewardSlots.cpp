/*
 * Forwards to ActivityRewardInfoCell_New behind a plain engine::Node; show ignores a null cell or
 * one of another class.
 */
#include "activities/ActivityRewardSlots.h"

#include "activities/ActivityRewardInfoCell_New.h"

namespace ActivityRewardSlots {

engine::Node* make(int row) {
    return ActivityRewardInfoCell_New::create(row);
}

void show(engine::Node* cell, int row, engine::Dictionary* flat) {
    if (auto* slots = dynamic_cast<ActivityRewardInfoCell_New*>(cell)) slots->setInfo(row, flat);
}

} // namespace ActivityRewardSlots
