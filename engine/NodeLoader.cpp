#include "engine/NodeLoader.h"
#include "engine/Create.h"

#include "engine/LayoutProperties.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

#include <algorithm>

namespace engine {

NodeLoader* NodeLoader::create() {
    return engine::create<NodeLoader>();
}

Node* NodeLoader::createNode(Node*, LayoutReader*) {
    return Node::create();
}

void NodeLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader*) {
    int i = 0;
    float f = 0;
    bool b = false;
    Point point;
    Size size;
    if (p.readInt("tag", i)) node->setTag(i);
    if (p.readSize("size", size, true)) node->setContentSize(size);
    if (p.readPoint("anchor", point, false)) node->setAnchorPoint(point);
    if (p.readBool("ignoreAnchor", b)) node->ignoreAnchorPointForPosition(b);
    if (p.readPoint("position", point, true)) node->setPosition(point);
    if (p.readFloat("scale", f)) node->setScale(f);
    if (p.readFloat("scaleX", f)) node->setScaleX(f);
    if (p.readFloat("scaleY", f)) node->setScaleY(f);
    if (p.readFloat("rotation", f)) node->setRotation(f);
    if (p.readBool("visible", b)) node->setVisible(b);
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(node)) {
        if (p.readInt("opacity", i)) rgba->setOpacity(static_cast<uint8_t>(std::clamp(i, 0, 255)));
        Color3B color;
        if (p.readColor("color", color)) rgba->setColor(color);
    }
    if (p.readInt("z", i)) node->setZOrder(i);
}

} // namespace engine
