/*
 * Makes a road's touch by injecting one into the engine's dispatcher and then asking which handler
 * swallowed it. Readiness is read by walking the parent links from the node up, and tap does not
 * check it itself. No state is kept between calls, so a tap that returned false can be tried
 * again.
 */
#include "app/RoadTouch.h"

#include "engine/Control.h"
#include "engine/EditBox.h"
#include "engine/ListView.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"
#include "widgets/FDPixelSprite.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"
#include "widgets/xCheckBox.h"
#include "widgets/xEditBox.h"
#include "widgets/xMenuButton.h"

using namespace engine;

namespace {
// Whether the node has an on switch for touches and it is off.
bool switchedOff(Node* node) {
    // The first cast that succeeds decides, so for a node that is several of these types the order
    // of the lines picks whose getter answers.
    if (auto* n = dynamic_cast<XButton*>(node)) return !n->getEnabled();
    if (auto* n = dynamic_cast<XCustomButton*>(node)) return !n->getEnabled();
    if (auto* n = dynamic_cast<ZoomEffectButton*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<xCheckBox*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<xMenuButton*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<FDPixelSprite*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<xEditBox*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<Control*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<Menu*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<MenuItem*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<EditBox*>(node)) return !n->isEnabled();
    if (auto* n = dynamic_cast<ListView*>(node)) return !n->isEnabled();
    return false;
}

// Whether node lies at or below top.
bool within(Node* node, Node* top) {
    for (Node* n = node; n; n = n->getParent())
        if (n == top) return true;
    return false;
}
} // namespace

bool RoadTouch::shown(Node* node) {
    return node && node->isRunning() && node->isVisibleUpwards();
}

bool RoadTouch::enabled(Node* node) {
    for (Node* n = node; n; n = n->getParent())
        if (switchedOff(n)) return false;
    // A null node skips the loop, so it is turned down here instead of passing as enabled.
    return node != nullptr;
}

bool RoadTouch::tap(Node* node, Node* window, const std::function<void()>& landed) {
    if (!node) return false;
    const RefPtr<Node> hold(node);
    const RefPtr<Node> holdWindow(window);
    const Size size = node->getContentSize();
    const Point world = node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
    TouchDispatcher* touches = TouchDispatcher::sharedDispatcher();
    // World y grows upwards and view y downwards: in a window 640 high, a centre at world y 100 is
    // touched at view y 540.
    const Point view(world.x, touches->getWindowHeight() - world.y);
    touches->injectTouchBegan(kFinger, view);
    if (TouchDelegate* swallower = touches->swallowerOf(kFinger)) {
        // A swallower that is not a Node has no place in the tree: taker is null and the tap is
        // cancelled.
        auto* taker = dynamic_cast<Node*>(swallower);
        const bool ours =
            taker && (within(node, taker) || within(taker, node) || (window && within(taker, window)));
        if (!ours) {
            // A spinner, shade or window over the node took it: no tap yet.
            touches->injectTouchCancelled(kFinger, view);
            return false;
        }
    }
    // Runs before the release, so the host's line comes ahead of whatever the release sets off.
    if (landed) landed();
    touches->injectTouchEnded(kFinger, view);
    return true;
}
