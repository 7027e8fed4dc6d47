// The view ids of login/: each is named here once, and everything else says ViewIds::kName.
// Written by the view-id tool; a row's id, name and comment may be edited by hand.
#pragma once

namespace ViewIds {
// SelectServerView
inline constexpr int kSelectServer = 230;
// AccountLoginView
inline constexpr int kAccountLogin = 231;
// RegisteredView
inline constexpr int kRegistered = 232;
// ServerView, the server list on the login's own pop-up layer
inline constexpr int kServerView = 100026;
} // namespace ViewIds
