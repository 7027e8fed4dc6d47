/*
 * Lets a layout file create XPopLayer nodes; the parent and reader arguments are ignored.
 */
#include "ui/XPopLayerLoader.h"

#include "engine/Create.h"
#include "ui/XPopLayer.h"

XPopLayerLoader* XPopLayerLoader::loader() {
    return engine::create<XPopLayerLoader>();
}

engine::Node* XPopLayerLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return XPopLayer::create();
}
