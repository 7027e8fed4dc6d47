// The view ids of shop/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// VipPanel
inline constexpr int kVip = 234;
// VipPanelTip, a VIP level's gifts over the VIP window
inline constexpr int kVipTip = 100027;
} // namespace ViewIds
