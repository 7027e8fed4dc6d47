#include "engine/LayerLoader.h"

#include "engine/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create() {
    auto* loader = new LayerLoader();
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createNode(Node*, LayoutReader*) {
    return Layer::create();
}

} // namespace engine
