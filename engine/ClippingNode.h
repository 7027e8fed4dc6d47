// A node whose children show only through a stencil (a shape node: the guide's hole), or everywhere but
// through it when inverted. Headless: stencil, inverted switch and alpha threshold are state; nothing
// is masked.
//
// - The stencil is retained and is not among the children; it takes the clipping node as its parent for
//   its transforms, is entered and exited with it (its actions and timers run while the clipping node is
//   in the scene) and is cleaned up with it. A stencil that already has a parent is refused (logged).
// - Alpha threshold: 1 (every drawn stencil pixel counts) until set; lower values let only stencil
//   pixels of more alpha count. Clamped to 0-1.
// - Visit (when visible): the stencil is visited first, as it would be drawn into the stencil buffer,
//   then the node as a plain node.
// - Hit tests ignore clipping.
// Main thread only.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return m_pStencil.get(); }
    void setStencil(Node* stencil);
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool inverted) { m_bInverted = inverted; }
    float getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(float threshold);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;

private:
    void dropStencil();

    RefPtr<Node> m_pStencil;
    bool m_bInverted = false;
    float m_fAlphaThreshold = 1.0f;
};

} // namespace engine
