// The layout-file reader: builds a node tree from a layout file.
//
// Layout files keep the names the game gives them ("bgpanel.ccbi") and are found through the search
// paths. Their content is our own text format: an XML property list whose root dictionary is the root
// node. A node's dictionary may hold:
//   "class"        loader name (NodeLoaderLibrary), "Node" when absent
//   "tag", "z"     integers
//   "position"     "{x,y}"        "anchor"  "{x,y}"        "size"  "{w,h}"
//   "ignoreAnchor", "visible"     true/false
//   "scale", "scaleX", "scaleY", "rotation"   numbers
//   "opacity"      0-255, for nodes with colour and opacity
//   "frame"        a Sprite's frame name in the sprite-frame cache; "file" a Sprite's picture file
//   "children"     an array of node dictionaries, added in order
// Properties that do not apply to the node's class are ignored; a child whose class has no loader is
// skipped (logged) with its subtree; a sprite frame or file that cannot be found leaves the sprite
// empty (logged). There are no timelines.
// Member binding to an owner and selector resolution are not read yet.
// Main thread only.
#pragma once

#include <string>

namespace engine {

class Dictionary;
class Node;

class LayoutReader {
public:
    // The root, auto-released and not added anywhere; null (logged) when the file is missing or
    // unreadable or its root class has no loader.
    static Node* readNodeGraphFromFile(const std::string& file);
    // The same from a parsed document.
    static Node* readNodeGraph(Dictionary* document);
};

} // namespace engine
