/*
 * Works out a world rectangle from the clipping region at each clipped visit and holds it as the
 * scissor while the node draws.
 */
#include "engine/ClippingRectNode.h"
#include "engine/Create.h"

#include "engine/Scissor.h"

namespace engine {

ClippingRectNode* ClippingRectNode::create() {
    return engine::create<ClippingRectNode>(&ClippingRectNode::init);
}

ClippingRectNode* ClippingRectNode::create(const Rect& clippingRegion) {
    ClippingRectNode* node = create();
    node->setClippingRegion(clippingRegion);
    return node;
}

const Rect& ClippingRectNode::getClippingRegion() const {
    // Refreshed on each call until a region is set: a content size of 200 by 100 gives (0, 0, 200,
    // 100).
    if (!m_bRegionSet) m_region = Rect(Point(), m_obContentSize);
    return m_region;
}

void ClippingRectNode::setClippingRegion(const Rect& region) {
    m_region = region;
    m_bRegionSet = true;
}

Rect ClippingRectNode::getWorldClippingRect() const {
    return nodeToWorldTransform().apply(getClippingRegion());
}

void ClippingRectNode::visit() {
    if (!m_bVisible || !m_bClippingEnabled) {
        Node::visit();
        return;
    }
    m_lastScissor = getWorldClippingRect();
    // A named local, so the scissor lasts until Node::visit() has returned.
    ScissorScope scope(m_lastScissor);
    Node::visit();
}

} // namespace engine
