// The loader of "LabelTTF" entries: a text label built once from its keys, then the keys every node
// takes ("color" is the label's tint, "opacity" its opacity).
//   "text"        the text ("" when absent)
//   "font"        the font name ("Helvetica")
//   "fontSize"    a number above 0 (12)
//   "dimensions"  the box "{w,h}", parts may be shares of the parent size ("{0,0}": no box)
//   "hAlign"      0 left, 1 centre, 2 right, or "left", "center", "right" (centre)
//   "vAlign"      0 top, 1 centre, 2 bottom, or "top", "center", "bottom" (top)
// The content size follows from the text and the box as the label's own rules say.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
