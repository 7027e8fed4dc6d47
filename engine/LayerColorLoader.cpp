/*
 * Makes a new window-sized colour layer for each entry; parent and reader are not used.
 */
#include "engine/LayerColorLoader.h"
#include "engine/Create.h"

#include "engine/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create() {
    return engine::create<LayerColorLoader>();
}

Node* LayerColorLoader::createNode(Node*, LayoutReader*) {
    return LayerColor::create();
}

} // namespace engine
