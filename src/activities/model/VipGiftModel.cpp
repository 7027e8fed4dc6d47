/*
 * Creates a blank tier: cost 0, no days left, not held.
 */
#include "activities/model/VipGiftModel.h"

#include "engine/Create.h"

VipGiftModel* VipGiftModel::create() {
    return engine::create<VipGiftModel>();
}
