// The view ids of ui/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// MessagePrompt (gold shortage)
inline constexpr int kGoldNotEnough = 1;
// MessagePrompt (goods shortage)
inline constexpr int kGoodsNotEnough = 2;
// MessagePrompt (titled buttons)
inline constexpr int kTitleBtnMessage = 4;
// MessagePrompt (no free worker)
inline constexpr int kWorkerNotEnough = 50;
// MessagePrompt (hire a worker)
inline constexpr int kBuyWorker = 53;
// MessagePrompt (pay gold)
inline constexpr int kPayGold = 54;
// MessagePrompt (plain message)
inline constexpr int kMessagePrompt = 55;
// resource purchase tabs; shared with RechargeGifts, recharge window (the opener checks the class)
inline constexpr int kResourcePurchase = 161;
// ZoomTip, a goods card at the touched goods
inline constexpr int kZoomTip = 100021;
// Menu, the process's one action menu at the touch
inline constexpr int kMenu = 100030;
} // namespace ViewIds
