// RoadTouch: a road's touch step as a finger makes it, at the centre of its node, once the node can take
// it. A node can take a tap when it is shown (it and every node above it visible, on the running scene),
// enabled (it and every node above it that has an on switch for touches: a button, check box, menu,
// menu item, control, edit box, list) and nothing above it swallows the touch: the handler that swallows
// it, if one does, is the node, one below or above it (a check box's hit button, the list or panel that
// hit-tests it), or one inside the window the step names (the button drawn over a picture the road
// names), never a spinner, shade or window over them. Whether nothing above swallows is known only once
// the touch has begun: a tap that such a handler takes is cancelled at once (that handler sees a touch
// begin and be cancelled, as when the system takes a finger away), and the step tries again the next
// frame, within its time-out. Main thread only.
#pragma once

#include <functional>

namespace engine {
class Node;
}

class RoadTouch {
public:
    // Whether the node and every node above it are visible and the node is on the running scene.
    static bool shown(engine::Node* node);
    // Whether the node and every node above it that can be switched off for touches are switched on.
    static bool enabled(engine::Node* node);
    // Begins a touch at the node's centre. When no handler swallows it, or the one that does is the node,
    // one below or above it, or one in window (the step's root; may be null), runs landed (the host's
    // line for the touch) and ends the touch: true. Else cancels the touch: false. The node is held
    // through the tap (the touch may take it off the stage). Check shown and enabled first.
    static bool tap(engine::Node* node, engine::Node* window, const std::function<void()>& landed);

    // The finger a road's touches use.
    static constexpr int kFinger = 1;
};
