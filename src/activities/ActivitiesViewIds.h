// The view ids of activities/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// ActivitiesEntrance_New; shared with reward and activities tabs (the opener checks the class)
inline constexpr int kActivities = 330;
// ActivityPacks
inline constexpr int kActivityPacks = 335;
// ActivationPacks
inline constexpr int kActivationPacks = 345;
// VipGift
inline constexpr int kVipGift = 350;
// TargetSystemView
inline constexpr int kTargetSystem = 355;
// ExcitingActivities
inline constexpr int kExcitingActivities = 359;
// StarPlatformView
inline constexpr int kStarPlatform = 100000;
// the honour ranking's two pages (TheAresListController)
inline constexpr int kTheAresList = 100001;
} // namespace ViewIds
