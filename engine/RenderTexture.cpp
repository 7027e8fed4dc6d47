/*
 * Draws nodes into a picture that a child sprite shows. begin makes this the current target,
 * recordVisit and the composite calls draw into its canvas, and end copies the canvas into the
 * sprite's texture, which keeps its earlier pixels until then. The target, visit depth and base
 * are static, so one picture is drawn into at a time, and recordVisit and composite need a current
 * target.
 */
#include "engine/RenderTexture.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scissor.h"

#include <algorithm>

namespace engine {

namespace {
// Larger pictures than any window the host makes are refused rather than allocated.
constexpr int kMaxSide = 8192;
} // namespace

RenderTexture* RenderTexture::s_pCurrent = nullptr;
int RenderTexture::s_nVisitDepth = 0;
AffineTransform RenderTexture::s_visitBase;
int RenderTexture::s_nStencilDepth = 0;

RenderTexture* RenderTexture::create(int w, int h) {
    return create(w, h, Texture2D::PixelFormat::RGBA8888);
}

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format) {
    return engine::create<RenderTexture>(&RenderTexture::initWithWidthAndHeight, w, h, format);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // Destroyed between begin and end, this object would otherwise stay behind as a dangling
    // current target.
    if (s_pCurrent == this) {
        s_pCurrent = nullptr;
        s_nVisitDepth = 0;
    }
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format) {
    // At the limit, 8192 x 8192 pixels of four bytes already take 256 MiB, and the canvas needs as
    // much again as the texture data.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        log("RenderTexture: cannot make a picture of %dx%d", w, h);
        return false;
    }
    (void)format; // headless pictures are RGBA
    float scale = Director::sharedDirector()->getContentScaleFactor();
    std::vector<unsigned char> clear(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    m_pTexture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!m_pTexture->initWithData(clear.data(), clear.size(), Texture2D::PixelFormat::RGBA8888, w, h,
                                  Size(static_cast<float>(w) / scale, static_cast<float>(h) / scale)))
        return false;
    Sprite* sprite = Sprite::createWithTexture(m_pTexture.get());
    if (!sprite) return false;
    m_pSprite = sprite;
    // The canvas keeps its bottom row first while a sprite reads texture rows from the top, so the
    // flip sets the picture upright.
    m_pSprite->setFlipY(true);
    // Source-alpha drawing onto a transparent canvas leaves colours already multiplied by alpha,
    // so the source factor is one; multiplying again would darken soft edges.
    m_pSprite->setBlendFunc(BlendFunc{kBlendOne, kBlendOneMinusSrcAlpha});
    addChild(m_pSprite.get());
    setContentSize(m_pTexture->getContentSize());
    m_canvas.reset(w, h);
    return true;
}

void RenderTexture::begin() {
    // Calling begin again on the current target is allowed: it restarts the visit record but keeps
    // the canvas pixels.
    if (s_pCurrent && s_pCurrent != this) {
        log("RenderTexture: another render texture is being drawn into");
        return;
    }
    s_pCurrent = this;
    s_nVisitDepth = 0;
    m_drawn.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // begin may have refused because another target is active, and then this canvas must keep its
    // pixels.
    if (s_pCurrent != this) return;
    m_clearColor = Color4F(r, g, b, a);
    m_canvas.clear(m_clearColor);
}

void RenderTexture::end() {
    if (s_pCurrent != this) return;
    s_pCurrent = nullptr;
    s_nVisitDepth = 0;
    const auto& pixels = m_canvas.getPixels();
    Size points = m_pTexture->getContentSize();
    // The same texture object is filled again, so the sprite's reference to it stays good.
    m_pTexture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888,
                             m_canvas.getWidth(), m_canvas.getHeight(), points);
}

bool RenderTexture::wasDrawn(const Node* node) const {
    return std::any_of(m_drawn.begin(), m_drawn.end(),
                       [node](const WeakPtr<Node>& drawn) { return drawn.get() == node; });
}

void RenderTexture::recordVisit(Node* node) {
    // Only the outermost visit is recorded and sets the base. Children visited inside it keep that
    // base, and with it their places relative to the visited node.
    if (s_nVisitDepth++ == 0) {
        s_pCurrent->m_drawn.emplace_back(node);
        // A node visited into a render texture draws in its own space, whatever its parents are.
        Node* parent = node->getParent();
        // Undoing the parent's transform makes a node at (10, 5) under a parent at (100, 50) draw
        // at (10, 5), not (110, 55).
        s_visitBase = parent ? parent->worldToNodeTransform() : AffineTransform::identity();
    }
}

void RenderTexture::clipToScissor(RenderCanvas& canvas, float scale) {
    if (Scissor::isEnabled()) {
        // The scissor is in world points, as node transforms are: it goes through the same base.
        const Rect points = s_visitBase.apply(Scissor::getRect());
        canvas.setClip(Rect(points.origin.x * scale, points.origin.y * scale, points.size.width * scale,
                            points.size.height * scale));
    } else {
        // The canvas keeps its clip from one draw to the next, so an earlier scissor has to be
        // lifted here.
        canvas.clearClip();
    }
}

void RenderTexture::composite(const Node* node) {
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    RenderCanvas& canvas = s_pCurrent->m_canvas;
    clipToScissor(canvas, scale);
    canvas.drawNode(node, s_visitBase, scale);
}

void RenderTexture::composite(const Node* node, const TexturedQuad* quads, std::size_t count) {
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    RenderCanvas& canvas = s_pCurrent->m_canvas;
    clipToScissor(canvas, scale);
    canvas.drawQuads(node, quads, count, s_visitBase, scale);
}

} // namespace engine
