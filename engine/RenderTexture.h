// A render texture: an off-screen picture that nodes are drawn into between begin() and end(), shown
// through its own sprite (a child, flipped vertically, as off-screen pictures come out upside down).
//
// Headless: nodes drawn between begin and end go through the software compositor (RenderCanvas.h) into
// the render texture's pixels, which readPixel reads (origin bottom-left) and end() copies into the
// texture (rows bottom first, hence the flipped sprite). It also records what was drawn: each node
// visited at the top level between begin and end (a node and its subtree count once, under the node
// visited; hidden nodes draw nothing and are not recorded), and the clear colour of the last
// beginWithClear. A new begin starts a new record; only beginWithClear clears the pixels.
// The scissor in force when a node draws (engine/Scissor.h: a clipping rectangle node or a scroll view
// around it) limits what it touches; the rectangle, in world points, goes through the same transform as
// the node, so it clips what is drawn where it would clip it on screen. Stencils mask nothing.
// One render texture is begun at a time. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/RenderCanvas.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <cstddef>
#include <vector>

namespace engine {

class RenderTexture : public Node {
public:
    // w x h pixels; null (logged) for a size that is not positive or too large.
    static RenderTexture* create(int w, int h);
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format);
    RenderTexture();
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format);

    Sprite* getSprite() const { return m_pSprite.get(); }
    Texture2D* getTexture() const { return m_pTexture.get(); }

    // Starts drawing into the texture (a new record); end() stops. A begin while another render
    // texture is begun is refused (logged).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isBegun() const { return s_pCurrent == this; }
    // Whether any render texture is begun: only then does a visit record or composite anything.
    static bool isAnyBegun() { return s_pCurrent != nullptr; }

    // What was drawn since the last begin, in order.
    const std::vector<WeakPtr<Node>>& getDrawnNodes() const { return m_drawn; }
    bool wasDrawn(const Node* node) const;
    const Color4F& getClearColor() const { return m_clearColor; }
    // One pixel as RGBA bytes, (0, 0) bottom-left; false outside (rgba left alone).
    bool readPixel(int x, int y, unsigned char rgba[4]) const { return m_canvas.readPixel(x, y, rgba); }

    // Called by Node::visit: opens and closes one visit while a render texture is begun. Inline checks:
    // every node of every frame passes here, and nearly always nothing records.
    static void visitBegins(Node* node) {
        if (s_pCurrent) recordVisit(node);
    }
    static void visitEnds() {
        if (s_pCurrent && s_nVisitDepth > 0) --s_nVisitDepth;
    }
    // Called by Node::visit where the node itself is drawn: composites it while a render texture is begun.
    static void nodeDraws(const Node* node) {
        if (s_pCurrent && s_nStencilDepth == 0) composite(node);
    }
    // Called by the draw of a node that draws pieces of its own (a nine-slice sprite's parts): composites
    // them, in the node's space, as nodeDraws composites a sprite.
    static void nodeDrawsQuads(const Node* node, const TexturedQuad* quads, std::size_t count) {
        if (s_pCurrent && s_nStencilDepth == 0) composite(node, quads, count);
    }
    // Around a stencil's visit: what a stencil draws only masks, so nothing of it is composited.
    static void stencilBegins() { ++s_nStencilDepth; }
    static void stencilEnds() {
        if (s_nStencilDepth > 0) --s_nStencilDepth;
    }

private:
    static void recordVisit(Node* node);
    static void composite(const Node* node);
    static void composite(const Node* node, const TexturedQuad* quads, std::size_t count);
    // The canvas's clip from the scissor in force.
    static void clipToScissor(RenderCanvas& canvas, float scale);

    static RenderTexture* s_pCurrent;
    static int s_nVisitDepth;
    // Undoes the parents of the node visited at the top level.
    static AffineTransform s_visitBase;
    static int s_nStencilDepth;

    RefPtr<Sprite> m_pSprite;
    RefPtr<Texture2D> m_pTexture;
    std::vector<WeakPtr<Node>> m_drawn;
    Color4F m_clearColor{0, 0, 0, 0};
    RenderCanvas m_canvas;
};

} // namespace engine
