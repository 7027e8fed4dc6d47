#include "engine/LayerColorLoader.h"

#include "engine/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create() {
    auto* loader = new LayerColorLoader();
    loader->autorelease();
    return loader;
}

Node* LayerColorLoader::createNode(Node*, LayoutReader*) {
    return LayerColor::create();
}

} // namespace engine
