#include "barracks/model/SoldierInfo.h"

SoldierInfo::SoldierInfo() = default;

// The fields are filled one by one by whoever builds the record.
SoldierInfo::SoldierInfo(engine::Dictionary*) {}
