// The loader of "ScrollView" entries: a scroll view (engine/ScrollView.h) whose child entries go into its
// container, with the keys every node takes ("size" is the container's size, the scrollable area), then:
//   "viewSize"   "{w,h}", parts may be shares of the parent size ({200,200})
//   "direction"  0 horizontal, 1 vertical, 2 both, -1 none, or "horizontal", "vertical", "both", "none"
//                (both)
//   "bounce"     a bool (true)
//   "priority"   the touch priority, an integer
// Children's shares are of the container's size, the content size a scroll view gives.
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class ScrollViewLoader : public LayerLoader {
public:
    static ScrollViewLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
    Node* parentForChildren(Node* node) override;
};

} // namespace engine
