// The view ids of friends/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// FriendCardPanel
inline constexpr int kFriendCard = 175;
// GeneralTalkLogPanel
inline constexpr int kGeneralTalkLog = 310;
// InteractionPanel
inline constexpr int kInteraction = 562;
} // namespace ViewIds
