// The loader of "LabelBMFont" entries: a bitmap-font label built from its keys, then the keys every
// node takes ("color" is the label's tint, "opacity" its opacity).
//   "text"     the text ("" when absent)
//   "fntFile"  the font description, found through the search paths
// A missing or unreadable description leaves a label without glyphs (content size (0, 0)) that still
// keeps its text, so code that reads or sets the text works; the read logs a warning.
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
