// The exclamation badge that the main interface, its top bar and the lord's menu put on a button to say
// something waits there: "mainRoundPromptBox.png" with its task mark inside, from "MainUI.plist", under
// one tag, at most one a node. Main thread only.
#pragma once

namespace engine {
class Node;
struct Point;
} // namespace engine

inline constexpr int kExclamationBadgeTag = 55;

// Adds (show) or removes the badge on node at position; nothing without node.
void showGantanhao(engine::Node* node, const engine::Point& position, bool show);
