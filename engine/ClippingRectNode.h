// A node that limits the drawing of itself and its children to a rectangle of its own space, through the
// scissor (engine/Scissor.h). Scroll views and masked sprites clip this way.
//
// - Clipping region: a rectangle in the node's space (origin at the bottom-left of its content). Until
//   one is set it is the whole content, (0, 0) to the content size, and follows the content size.
// - Visit (when visible and clipping is on): the region is taken to world space through the node's
//   transform (its bounding box there when rotated), pushed as the scissor around the node's own visit,
//   and popped after it; getLastScissorRect() keeps what the last visit pushed. With clipping off it
//   visits as a plain node and pushes nothing.
// - Hit tests ignore clipping.
// Main thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingRectNode : public Node {
public:
    static ClippingRectNode* create();
    static ClippingRectNode* create(const Rect& clippingRegion);

    const Rect& getClippingRegion() const;
    void setClippingRegion(const Rect& region);
    // Back to the whole content.
    void resetClippingRegion() { m_bRegionSet = false; }
    bool isClippingEnabled() const { return m_bClippingEnabled; }
    void setClippingEnabled(bool enabled) { m_bClippingEnabled = enabled; }

    // The region in world points.
    Rect getWorldClippingRect() const;
    const Rect& getLastScissorRect() const { return m_lastScissor; }

    void visit() override;

private:
    mutable Rect m_region;
    bool m_bRegionSet = false;
    bool m_bClippingEnabled = true;
    Rect m_lastScissor;
};

} // namespace engine
