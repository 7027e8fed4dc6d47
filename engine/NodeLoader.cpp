/*
 * Makes a plain node for a layout entry and copies the entry's keys onto it. The virtual entry
 * point passes no colour interface, while a loader that already holds one can hand it to
 * handleProperties. That method reads a key into a local and calls the setter only if the read
 * succeeded.
 */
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
    handleProperties(node, nullptr, p);
}

void NodeLoader::handleProperties(Node* node, RGBAProtocol* rgba, const LayoutProperties& p) {
    int i = 0;
    float f = 0;
    bool b = false;
    Point point;
    Size size;
    if (p.readInt(LayoutKey::Tag, i)) node->setTag(i);
    if (p.readSize(LayoutKey::Size, size, true)) node->setContentSize(size);
    if (p.readPoint(LayoutKey::Anchor, point, false)) node->setAnchorPoint(point);
    if (p.readBool(LayoutKey::IgnoreAnchor, b)) node->ignoreAnchorPointForPosition(b);
    if (p.readPoint(LayoutKey::Position, point, true)) node->setPosition(point);
    // The uniform scale goes first so that a single axis can override it: with scale 2 and scaleX
    // 3, setScale(2) runs and then setScaleX(3).
    if (p.readFloat(LayoutKey::Scale, f)) node->setScale(f);
    if (p.readFloat(LayoutKey::ScaleX, f)) node->setScaleX(f);
    if (p.readFloat(LayoutKey::ScaleY, f)) node->setScaleY(f);
    if (p.readFloat(LayoutKey::Rotation, f)) node->setRotation(f);
    if (p.readBool(LayoutKey::Visible, b)) node->setVisible(b);
    // The cast only for an entry that sets either: it is a cross-cast, dearer than the reads.
    if (!rgba && (p.has(LayoutKey::Opacity) || p.has(LayoutKey::Color)))
        rgba = dynamic_cast<RGBAProtocol*>(node);
    if (rgba) {
        // The clamp comes before the narrowing cast, which would wrap: 300 becomes 255 here
        // instead of 44, and -5 becomes 0 instead of 251.
        if (p.readInt(LayoutKey::Opacity, i)) rgba->setOpacity(static_cast<uint8_t>(std::clamp(i, 0, 255)));
        Color3B color;
        if (p.readColor(LayoutKey::Color, color)) rgba->setColor(color);
    }
    if (p.readInt(LayoutKey::Z, i)) node->setZOrder(i);
}

} // namespace engine
