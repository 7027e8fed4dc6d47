// The target-system panel's three lists, each class in its own header: the seven day rows
// (TargetSysDaysListCell), the target's four track buttons (TargetSysTrackListCell) and its three rewards
// (TargetSysRewardsListCell), each list filled and tapped through its delegate
// (TargetSysDaysListDelegate, TargetSysTrackListDelegate, TargetSysRewardsListDelegate).
#pragma once

#include "activities/TargetSysDaysListCell.h"
#include "activities/TargetSysDaysListDelegate.h"
#include "activities/TargetSysRewardsListCell.h"
#include "activities/TargetSysRewardsListDelegate.h"
#include "activities/TargetSysTrackListCell.h"
#include "activities/TargetSysTrackListDelegate.h"
