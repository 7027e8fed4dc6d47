// The loader of "Layer" entries: a layer (window-sized until "size" says otherwise) with the keys every
// node takes. Game layers' loaders derive from it and make their own class.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
