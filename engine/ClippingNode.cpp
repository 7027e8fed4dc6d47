/*
 * Keeps one stencil node outside the child list, so the enter, exit, cleanup and visit overrides
 * forward to it by hand. Enter calls reach the node first, while exit calls, cleanup and visits
 * reach the stencil first.
 */
#include "engine/ClippingNode.h"
#include "engine/Create.h"

#include "engine/Log.h"
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

ClippingNode* ClippingNode::create() {
    return engine::create<ClippingNode>(&ClippingNode::init);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    dropStencil();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_pStencil.get()) return;
    // A refused stencil leaves the current one in place.
    if (stencil && stencil->getParent()) {
        log("ClippingNode: refused a stencil that already has a parent");
        return;
    }
    // Keeps the new stencil alive while the old one's exit calls run.
    RefPtr<Node> hold(stencil);
    dropStencil();
    m_pStencil = stencil;
    if (!stencil) return;
    stencil->setParent(this);
    // A stencil added to a running node missed the node's own enter calls, so it gets them now.
    if (m_bRunning) {
        stencil->onEnter();
        stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::dropStencil() {
    if (!m_pStencil) return;
    RefPtr<Node> old = std::move(m_pStencil);
    if (old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    // Without a parent it can be handed to another ClippingNode, which would otherwise refuse it.
    old->setParent(nullptr);
}

void ClippingNode::setAlphaThreshold(float threshold) {
    // NaN is caught first because clamping can't order it; 1.5 becomes 1 and -0.2 becomes 0.
    m_fAlphaThreshold = std::isnan(threshold) ? 1.0f : std::clamp(threshold, 0.0f, 1.0f);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_pStencil) m_pStencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_pStencil) m_pStencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (m_pStencil) m_pStencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (m_pStencil) m_pStencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_pStencil) m_pStencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit() {
    if (!m_bVisible) return;
    RefPtr<Node> hold(this);
    // Opened here so that a render texture records the clipping node once and never the stencil.
    RenderTexture::visitBegins(this);
    if (RefPtr<Node> stencil = m_pStencil) {
        RenderTexture::stencilBegins();
        stencil->visit();
        RenderTexture::stencilEnds();
    }
    Node::visit();
    RenderTexture::visitEnds();
}

} // namespace engine
