/*
 * Makes blank hit records, which the caller fills through the setters.
 */
#include "boss/model/HurtDetailInfo.h"

#include "engine/Create.h"

HurtDetailInfo* HurtDetailInfo::create() {
    return engine::create<HurtDetailInfo>(&HurtDetailInfo::init);
}
