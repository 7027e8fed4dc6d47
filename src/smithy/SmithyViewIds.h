// The view ids of smithy/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// xTab
inline constexpr int kStrengthen = 150;
// BlacksmithShopPanel
inline constexpr int kBlacksmithShop = 151;
// DextrrousSkillLock, the reroll's lock picker over the smithy
inline constexpr int kSkillLock = 100028;
} // namespace ViewIds
