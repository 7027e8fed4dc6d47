// The view ids of friends/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// AddFriendPanel
inline constexpr int kAddFriend = 174;
// FriendCardPanel
inline constexpr int kFriendCard = 175;
// FriendGeneralInfoPanel: a friend's generals
inline constexpr int kFriendGeneralInfo = 176;
// GeneralTalkLogPanel
inline constexpr int kGeneralTalkLog = 310;
// FriendGive: a gift to the visited friend
inline constexpr int kFriendGive = 560;
// AuditListPanel: the friend applications
inline constexpr int kAuditList = 561;
// InteractionPanel
inline constexpr int kInteraction = 562;
// FriendOneKeyVisit: the one-key visit results
inline constexpr int kFriendOneKeyVisit = 563;
// FriendsChat_New, the private chat window over the city
inline constexpr int kFriendsChat = 100018;
// JubaoMsgDlg, a treasure slot's message box
inline constexpr int kJubaoMsg = 100019;
// GeneralTalkDialog, a visited general's words
inline constexpr int kGeneralTalk = 100020;
} // namespace ViewIds
