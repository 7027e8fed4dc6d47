/*
 * Makes a new plain layer for each entry, using neither parent nor reader.
 */
#include "engine/LayerLoader.h"
#include "engine/Create.h"

#include "engine/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
    return engine::create<LayerLoader>();
}

Node* LayerLoader::createNode(Node*, LayoutReader*) {
    return Layer::create();
}

} // namespace engine
