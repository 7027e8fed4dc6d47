/*
 * Draws colour layers and textured quads into a buffer of RGBA bytes on the CPU. Each draw takes
 * the writable range from bounds, gets a pixel transform and its inverse from place, cuts the
 * shape's bounding box to that range, then maps each pixel centre back into node space to decide
 * coverage and colour. blendPixel checks no coordinates, so that cut is what keeps writes inside
 * the buffer. The clip is clamped to the canvas size at the time of setClip, so it has to be set
 * again after reset.
 */
#include "engine/RenderCanvas.h"

#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The clamp is needed because a blended sum can pass 1. A value of 0.5 becomes 127.5 and rounds to
// 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Alpha goes through the same switch as colour, so for channel 3 the codes 768 and 770 give the
// same factor.
float factor(int code, int channel, const float src[4], const float dst[4]) {
    switch (code) {
    case 1:
        return 1;
    case 768:
        return src[channel];
    case 769:
        return 1 - src[channel];
    case 770:
        return src[3];
    case 771:
        return 1 - src[3];
    case 772:
        return dst[3];
    case 773:
        return 1 - dst[3];
    case 774:
        return dst[channel];
    case 775:
        return 1 - dst[channel];
    default:
        return 0;
    }
}

using Placement = RenderCanvas::Placement;

// Where a node's quad lands: the pixel-space transform and its inverse, false when it is degenerate.
bool place(const Node* node, const AffineTransform& base, float contentScale, Placement& out) {
    // The scale comes last so that it also stretches translations: with an identity base and a
    // scale of 2, a node at x = 10 lands at pixel 20.
    out.toPixels = node->nodeToWorldDrawTransform().concat(base).concat(
        AffineTransform{contentScale, 0, 0, contentScale, 0, 0});
    const AffineTransform& t = out.toPixels;
    float det = t.a * t.d - t.b * t.c;
    // A node scaled to zero has no inverse and so draws nothing. The finite test is separate
    // because NaN would pass the comparison.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    out.fromPixels = t.invert();
    return true;
}

// The pixel range a node-space rectangle covers, cut to the range [lo, hi) the canvas lets draws touch.
bool pixelBounds(const Placement& p, const Rect& quad, const int lo[2], const int hi[2], int& x0, int& y0,
                 int& x1, int& y1) {
    Rect box = p.toPixels.apply(quad);
    float minX = box.getMinX(), minY = box.getMinY(), maxX = box.getMaxX(), maxY = box.getMaxY();
    // This has to come before the casts below, since converting NaN or infinity to int is
    // undefined.
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return false;
    // Rounding outwards keeps partly covered pixels as candidates: 1.7 to 3.2 gives the range 1 to
    // 4, so pixels 1, 2 and 3. The callers' test of each centre then drops 1 and 3, whose centres
    // at 1.5 and 3.5 lie outside.
    x0 = static_cast<int>(std::max(static_cast<float>(lo[0]), std::floor(minX)));
    y0 = static_cast<int>(std::max(static_cast<float>(lo[1]), std::floor(minY)));
    x1 = static_cast<int>(std::min(static_cast<float>(hi[0]), std::ceil(maxX)));
    y1 = static_cast<int>(std::min(static_cast<float>(hi[1]), std::ceil(maxY)));
    return x0 < x1 && y0 < y1;
}

// The first pixel whose centre is at or past v, kept within [0, limit].
int firstCentreFrom(float v, int limit) {
    if (std::isnan(v)) return 0;
    // Pixel i has its centre at i + 0.5, so 2.5 gives 2 and 2.6 gives 3. The same rule serves a
    // clip's far edges, which makes them exclusive: clips that share an edge share no pixel.
    const float first = std::ceil(v - 0.5f);
    return static_cast<int>(std::clamp(first, 0.0f, static_cast<float>(limit)));
}

} // namespace

void RenderCanvas::reset(int w, int h) {
    m_width = std::max(0, w);
    m_height = std::max(0, h);
    // One side of zero empties both, so the reported size and the empty buffer agree.
    if (m_width == 0 || m_height == 0) m_width = m_height = 0;
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0);
}

void RenderCanvas::clear(const Color4F& color) {
    const uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    // The clip is ignored here, and the colour is stored as given, without multiplying it by its
    // alpha.
    for (std::size_t i = 0; i < m_pixels.size(); i += 4)
        std::copy(rgba, rgba + 4, m_pixels.begin() + i);
}

void RenderCanvas::setClip(const Rect& rect) {
    m_bClipped = true;
    m_clip[0] = firstCentreFrom(rect.getMinX(), m_width);
    m_clip[1] = firstCentreFrom(rect.getMinY(), m_height);
    m_clip[2] = firstCentreFrom(rect.getMaxX(), m_width);
    m_clip[3] = firstCentreFrom(rect.getMaxY(), m_height);
}

void RenderCanvas::clearClip() {
    m_bClipped = false;
}

// False means that no pixel may be touched, either because the canvas is empty or because the clip
// holds no pixel centre.
bool RenderCanvas::bounds(int& x0, int& y0, int& x1, int& y1) const {
    x0 = m_bClipped ? m_clip[0] : 0;
    y0 = m_bClipped ? m_clip[1] : 0;
    x1 = m_bClipped ? m_clip[2] : m_width;
    y1 = m_bClipped ? m_clip[3] : m_height;
    return x0 < x1 && y0 < y1;
}

bool RenderCanvas::readPixel(int x, int y, uint8_t rgba[4]) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return false;
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
    std::copy(m_pixels.begin() + at, m_pixels.begin() + at + 4, rgba);
    return true;
}

void RenderCanvas::blendPixel(int x, int y, const float src[4], const BlendFunc& blend) {
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4;
    // The old pixel is copied whole before any channel is written, so that destination factors see
    // the values from before this draw.
    float dst[4];
    for (int i = 0; i < 4; ++i)
        dst[i] = m_pixels[at + i] / 255.0f;
    // Half-transparent white over opaque black with the pair 770, 771 gives a colour of 0.5,
    // stored as 128, and an alpha of 0.5 * 0.5 + 1 * 0.5 = 0.75, stored as 191.
    for (int i = 0; i < 4; ++i)
        m_pixels[at + i] =
            toByte(src[i] * factor(blend.src, i, src, dst) + dst[i] * factor(blend.dst, i, src, dst));
}

void RenderCanvas::drawNode(const Node* node, const AffineTransform& base, float contentScale) {
    int lo[2], hi[2];
    if (!node || m_pixels.empty() || !bounds(lo[0], lo[1], hi[0], hi[1])) return;
    if (const auto* layer = dynamic_cast<const LayerColor*>(node)) {
        Placement p;
        if (!place(node, base, contentScale, p)) return;
        Size size = layer->getContentSize();
        Rect quad(0, 0, size.width, size.height);
        int x0, y0, x1, y1;
        if (!pixelBounds(p, quad, lo, hi, x0, y0, x1, y1)) return;
        const Color3B& c = layer->getColor();
        const float src[4] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, layer->getOpacity() / 255.0f};
        const BlendFunc blend{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Point n = p.fromPixels.apply(Point(x + 0.5f, y + 0.5f));
                // The box of a rotated layer also covers pixels outside it, hence this test. It is
                // half-open, so a centre exactly on the edge between two adjoining layers is
                // painted once.
                if (n.x >= 0 && n.y >= 0 && n.x < size.width && n.y < size.height)
                    blendPixel(x, y, src, blend);
            }
        return;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    if (!sprite) return;
    TexturedQuad q;
    q.texture = sprite->getTexture();
    q.source = sprite->getTextureRect();
    // The trimmed picture sits centred in the content size, moved by the frame's offset.
    const Size content = sprite->getContentSize();
    const Point offset = sprite->getOffsetPosition();
    // With a content width of 100, a trimmed width of 80 and an offset of 3, the left edge is at 3
    // + 10 = 13.
    q.quad = Rect(offset.x + (content.width - q.source.size.width) / 2,
                  offset.y + (content.height - q.source.size.height) / 2, q.source.size.width,
                  q.source.size.height);
    q.rotated = sprite->isTextureRectRotated();
    q.flipX = sprite->isFlipX();
    q.flipY = sprite->isFlipY();
    q.grey = sprite->isGrey();
    q.color = sprite->getColor();
    q.opacity = sprite->getOpacity();
    q.blend = sprite->getBlendFunc();
    drawQuads(node, &q, 1, base, contentScale);
}

void RenderCanvas::drawQuads(const Node* node, const TexturedQuad* quads, std::size_t count,
                             const AffineTransform& base, float contentScale) {
    int lo[2], hi[2];
    if (!node || count == 0 || m_pixels.empty() || !bounds(lo[0], lo[1], hi[0], hi[1])) return;
    Placement p;
    // One placement serves the whole batch, so every quad must be in this node's space; they are
    // drawn in array order, later ones over earlier ones.
    if (!place(node, base, contentScale, p)) return;
    for (std::size_t i = 0; i < count; ++i)
        drawQuad(p, quads[i], lo, hi);
}

void RenderCanvas::drawQuad(const Placement& p, const TexturedQuad& q, const int lo[2], const int hi[2]) {
    Texture2D* texture = q.texture;
    // The texel clamps further down need at least one pixel on each side, or their upper limit
    // would be -1.
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const Rect& rect = q.source;
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    const Rect& quad = q.quad;
    // Written as negated comparisons so that a NaN size is refused as well; both sizes are
    // divisors below.
    if (!(quad.size.width > 0) || !(quad.size.height > 0)) return;
    int x0, y0, x1, y1;
    if (!pixelBounds(p, quad, lo, hi, x0, y0, x1, y1)) return;

    const Size& texPoints = texture->getContentSize();
    // Source rectangles are in points but texels are indexed in pixels: 200 pixels over 100 points
    // gives a scale of 2.
    const float texScaleX = texPoints.width > 0 ? texture->getPixelsWide() / texPoints.width : 1.0f;
    const float texScaleY = texPoints.height > 0 ? texture->getPixelsHigh() / texPoints.height : 1.0f;
    const bool premultiplied = texture->hasPremultipliedAlpha();
    // The grey program applies no vertex colour: neither the tint nor the opacity changes how it draws.
    const Color3B c = q.grey ? colors::white : q.color;
    const float opacity = q.grey ? 1.0f : q.opacity / 255.0f;
    // Premultiplied texels already carry their alpha in the colour, so opacity has to scale the
    // colour too. For straight alpha the 770 factor does that while blending, and scaling here as
    // well would apply opacity twice.
    const float tint[4] = {c.r / 255.0f * (premultiplied ? opacity : 1.0f),
                           c.g / 255.0f * (premultiplied ? opacity : 1.0f),
                           c.b / 255.0f * (premultiplied ? opacity : 1.0f), opacity};
    const auto& texels = texture->getPixelData();
    const int texW = texture->getPixelsWide(), texH = texture->getPixelsHigh();

    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Point n = p.fromPixels.apply(Point(x + 0.5f, y + 0.5f));
            float u = (n.x - quad.origin.x) / quad.size.width;
            float v = (n.y - quad.origin.y) / quad.size.height;
            // u and v run from 0 to 1 across the quad, and the negated form also skips NaN.
            if (!(u >= 0 && u < 1 && v >= 0 && v < 1)) continue;
            if (q.flipX) u = 1 - u;
            if (q.flipY) v = 1 - v;
            // Texture rows run top to bottom; a rotated frame lies turned a quarter clockwise.
            float tx, ty;
            // The source size is that of the upright picture, so a rotated 30 x 50 rectangle takes
            // up 50 x 30 points in the texture: v moves along x and u along y.
            if (q.rotated) {
                tx = rect.origin.x + v * rect.size.height;
                ty = rect.origin.y + u * rect.size.width;
            } else {
                tx = rect.origin.x + u * rect.size.width;
                // v grows upwards while texture rows grow downwards, so v = 0 reads from the
                // bottom of the rectangle.
                ty = rect.origin.y + (1 - v) * rect.size.height;
            }
            // A flip turns u = 0 into exactly 1, one step past the last texel; the clamp keeps
            // such an index inside the texture.
            int px = std::clamp(static_cast<int>(std::floor(tx * texScaleX)), 0, texW - 1);
            int py = std::clamp(static_cast<int>(std::floor(ty * texScaleY)), 0, texH - 1);
            // Indexing relies on four bytes per texel and rows without padding.
            const std::size_t at = (static_cast<std::size_t>(py) * texW + px) * 4;
            float texel[4] = {texels[at] / 255.0f, texels[at + 1] / 255.0f, texels[at + 2] / 255.0f,
                              texels[at + 3] / 255.0f};
            if (q.grey) {
                // The weights add up to 1, so white stays white; alpha is left as it was.
                float lum = 0.299f * texel[0] + 0.587f * texel[1] + 0.114f * texel[2];
                texel[0] = texel[1] = texel[2] = lum;
            }
            float src[4];
            for (int i = 0; i < 4; ++i)
                src[i] = texel[i] * tint[i];
            blendPixel(x, y, src, q.blend);
        }
}

} // namespace engine
