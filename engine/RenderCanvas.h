// The pixels of a render texture and the small software compositor that draws into them.
//
// Rows run bottom to top, as off-screen pictures do: (0, 0) is the bottom-left pixel. A node is drawn
// through its world transform, then the given base (the render texture passes what undoes the parents
// of the node it was asked to visit, so a visit draws in the visited node's own space), then the content
// scale factor (one point is that many pixels):
// - a sprite with a texture: its texture rectangle (rotated frames and flips included) over its quad,
//   nearest sampling at pixel centres, the texel times its colour and opacity (premultiplied by the
//   opacity for premultiplied textures), its luminance when grey, then its blend pair;
// - a colour layer: its colour and opacity over its content size, blended (770, 771);
// - anything else (labels, plain nodes) draws nothing of its own; a node that draws parts of its own (a
//   nine-slice sprite's nine pieces) gives each as a textured quad in its space (drawQuad), which is
//   drawn as a sprite's.
// Blend factors: 0, 1, 768-775 (source/destination colour and alpha and their complements); an unknown
// factor counts as 0.
// A clip (setClip) limits every draw to the pixels whose centres lie inside it, as a scissor does; the
// render texture sets it from the scissor in force. Stencils are not applied. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Node;
class Texture2D;

// A rectangle of a texture over a rectangle of a node's space, drawn as a sprite draws its own.
struct TexturedQuad {
    Texture2D* texture = nullptr;
    Rect source; // in the texture, points, origin top-left
    Rect quad;   // in the node's space, origin bottom-left
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    Color3B color = colors::white;
    uint8_t opacity = 255;
    BlendFunc blend{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
};

class RenderCanvas {
public:
    // Where a node's quads land: its transform into pixels and back.
    struct Placement {
        AffineTransform toPixels;
        AffineTransform fromPixels;
    };

    // A transparent canvas of w x h pixels (none for a size that is not positive).
    void reset(int w, int h);
    void clear(const Color4F& color);
    void drawNode(const Node* node, const AffineTransform& base, float contentScale);
    // Quads in node's space, through its world transform as drawNode places the node.
    void drawQuads(const Node* node, const TexturedQuad* quads, std::size_t count,
                   const AffineTransform& base, float contentScale);
    // rect in pixels; an empty one lets nothing draw. clearClip lets draws touch every pixel again.
    void setClip(const Rect& rect);
    void clearClip();
    // false outside the canvas (rgba left alone).
    bool readPixel(int x, int y, uint8_t rgba[4]) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<uint8_t>& getPixels() const { return m_pixels; }

private:
    void blendPixel(int x, int y, const float src[4], const BlendFunc& blend);
    void drawQuad(const Placement& p, const TexturedQuad& q, const int lo[2], const int hi[2]);

    // The pixel range draws may touch, [x0, x1) x [y0, y1).
    bool bounds(int& x0, int& y0, int& x1, int& y1) const;

    int m_width = 0;
    int m_height = 0;
    bool m_bClipped = false;
    int m_clip[4] = {0, 0, 0, 0}; // x0, y0, x1, y1
    std::vector<uint8_t> m_pixels;
};

} // namespace engine
