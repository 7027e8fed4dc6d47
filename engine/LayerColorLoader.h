// The loader of "LayerColor" entries: a colour layer (transparent black until "color" and "opacity" say
// otherwise) with the keys every node takes.
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
