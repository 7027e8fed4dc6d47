// The loader of "LabelBMFont" entries: a bitmap-font label built from its keys, then the keys every node
// takes ("color" is the label's tint, "opacity" its opacity).
//   "fntFile"  the font description (".fnt"), through the search paths (required)
//   "text"     the text ("" when absent)
// An entry whose description does not read (or names none) is warned and stays a label without glyph
// metrics (size 0 by 0, its text kept), so the layout's tags and children stay where they were.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
