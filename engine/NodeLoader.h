// A node loader: makes the node of one class for a layout entry and applies the entry's keys to it
// (the format is in engine/LayoutReader.h).
//
// - createNode makes a new, initialised, auto-released node, or null.
// - onHandleProperties applies the keys every node takes, in this order: "tag", "size", "anchor",
//   "ignoreAnchor", "position", "scale", "scaleX", "scaleY", "rotation", "visible", then "opacity" and
//   "color" for nodes with colour and opacity, then "z". Loaders of other classes apply their own keys and
//   call this one (before or after theirs, as their class needs). A missing key leaves the node's value;
//   an ill-typed one is warned about and leaves it too.
// - parentForChildren: where the entry's children are added (the node itself; a scroll view's container).
// Game classes get a loader of their own deriving from the loader of their base class (a popup layer's
// loader from LayerLoader), overriding createNode.
// Main thread only.
#pragma once

#include "engine/Object.h"

namespace engine {

class LayoutProperties;
class LayoutReader;
class Node;
class RGBAProtocol;

class NodeLoader : public Object {
public:
    static NodeLoader* create();

    // parent: the node the new one will be added to (null for the root); reader: the reader reading.
    virtual Node* createNode(Node* parent, LayoutReader* reader);
    virtual void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader);
    virtual Node* parentForChildren(Node* node) { return node; }

protected:
    // NodeLoader's onHandleProperties, given the node's colour-and-opacity side when the caller has it
    // at hand (a loader's own node, cast already), which spares the cross-cast; null: found when needed.
    void handleProperties(Node* node, RGBAProtocol* rgba, const LayoutProperties& properties);
};

} // namespace engine
