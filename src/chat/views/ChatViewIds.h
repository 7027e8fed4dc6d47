// The view ids of chat/: each is named here once, and everything else says ViewIds::kName. Here, beside
// the chat's views, since its icon tip lays itself by id.
#pragma once

namespace ViewIds {
// ChatView, the chat window laid over the scene
inline constexpr int kChatView = 100012;
// ChatIconTip, the chat's one tip of a linked item
inline constexpr int kChatIconTip = 100013;
} // namespace ViewIds
