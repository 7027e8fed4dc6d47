// The view ids of rewards/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// GoodLuck
inline constexpr int kGoodLuck = 332;
// GrowUpReward
inline constexpr int kGrowUpReward = 334;
// LotteryOL
inline constexpr int kLotteryOL = 336;
// LoginReward
inline constexpr int kLoginReward = 342;
// Gallery
inline constexpr int kGallery = 346;
// ImproveAbilityTip
inline constexpr int kImproveAbilityTip = 353;
// ShareBlog
inline constexpr int kShareBlog = 343;
// InviteTabs: the own invitation, its rewards and the code entry (InvitePanel, InviteReward, Invited)
inline constexpr int kInviteTabs = 344;
// RechargeGiftPanel of activity 14 (gold recharged)
inline constexpr int kRechargeGiftRecharge = 351;
// RechargeGiftPanel of activity 15 (gold spent)
inline constexpr int kRechargeGiftSpend = 352;
// RewardByMonth; shared with CombatPackage (the opener checks the class)
inline constexpr int kRewardByMonth = 356;
// Fortune
inline constexpr int kFortune = 357;
} // namespace ViewIds
