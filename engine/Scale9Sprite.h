// A nine-slice sprite: a picture cut by cap insets into nine parts so that it stretches to any size with its
// corners kept. Headless: the parts are state a test can read; nothing is drawn.
//
// - Made empty, from a file (whole or a rectangle of it), a frame, a frame name of the sprite-frame cache,
//   or a batch node's texture and a rectangle of it, with or without cap insets. A missing file or an
//   unknown frame fails (logged): create() gives null.
// - Cap insets: the centre rectangle in the picture's own points, origin top-left (as texture
//   rectangles are). A zero rectangle means the default: the middle third of the picture. Insets that
//   reach outside the picture are clipped to it (logged when set). A centre of zero width (height) spans
//   the whole width (height): that direction stretches as one band, with no caps.
// - Content size = the frame's untrimmed size until a preferred size is set; the preferred size is the
//   content size. Re-initialising with another frame takes that frame's size again (callers restore
//   theirs). The picture is the frame's rectangle; a trimmed frame's transparent margin is not kept.
// - Layout: the corners keep their size and the centre takes the rest; when the size is smaller than two
//   caps, both caps shrink in proportion and the centre gets nothing. getSlice() gives each part's
//   rectangle in the texture and in the node's space (origin bottom-left).
// - The parts are nine rectangles of the picture's texture (in Slice order) that the sprite draws itself,
//   as a sprite draws its picture, each stretched over its place; they are not nodes, so child counts,
//   tags and indexes are the caller's own. A part with no area is not drawn (isSliceShown).
// - The texture is the frame's until setTexture gives another; the parts keep their rectangles. Blend
//   pair as a sprite's: (1, 771) for premultiplied textures, (770, 771) otherwise.
// - Colour, opacity and the grey switch are the sprite's and apply to every part.
// - Rotated frames are cut in the picture's axes and the parts carry the rotation flag; their texture
//   rectangles are not mapped into the rotated storage, which nothing draws yet.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class Scale9Sprite : public Node, public RGBAProtocol {
public:
    enum Slice {
        kSliceTopLeft,
        kSliceTop,
        kSliceTopRight,
        kSliceLeft,
        kSliceCentre,
        kSliceRight,
        kSliceBottomLeft,
        kSliceBottom,
        kSliceBottomRight,
        kSliceCount
    };
    struct SliceRects {
        Rect texture; // in the texture, points, origin top-left
        Rect node;    // in the sprite's space, origin bottom-left
    };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    Scale9Sprite();
    ~Scale9Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& capInsets);
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    // The picture is rect of the batch's texture; the batch itself is neither kept nor changed.
    virtual bool initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                                   const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return m_pFrame.get(); }
    // The parts' texture; null while empty.
    Texture2D* getTexture() const { return m_pTexture.get(); }
    // Another texture for the parts, which keep their rectangles. Ignored while empty or for null.
    void setTexture(Texture2D* texture);

    // The insets in force: the given ones, or the middle third of the picture.
    Rect getCapInsets() const;
    void setCapInsets(const Rect& capInsets);
    // Each edge's cap, read from and written into the insets in force.
    float getInsetLeft() const;
    float getInsetTop() const;
    float getInsetRight() const;
    float getInsetBottom() const;
    void setInsetLeft(float left);
    void setInsetTop(float top);
    void setInsetRight(float right);
    void setInsetBottom(float bottom);

    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return m_obContentSize; }
    // The frame's untrimmed size (0 x 0 when empty).
    Size getOriginalSize() const;

    // Zero rectangles while empty.
    SliceRects getSlice(Slice slice) const;
    // Whether the part is drawn: it has area in the texture and in the node (false while empty).
    bool isSliceShown(Slice slice) const;

    uint8_t getOpacity() const override { return m_cOpacity; }
    void setOpacity(uint8_t opacity) override;
    const Color3B& getColor() const override { return m_tColor; }
    void setColor(const Color3B& color) override;
    uint8_t getDisplayedOpacity() const override { return m_cOpacity; }
    void setGrey(bool grey);
    bool isGrey() const { return m_bGrey; }

    // Draws the parts (headless: into the render texture being drawn into, if any).
    void draw() override;

private:
    // The picture: frame and texture; the caller sets the insets and the size next.
    void takePicture(SpriteFrame* frame);
    // The parts, laid out for the picture, insets and size in force: worked out when first asked for
    // after a change (a layout sets insets and size one after the other).
    const SliceRects* slices() const;
    void layoutSlices() const;
    void setEdges(float left, float top, float right, float bottom);

    RefPtr<SpriteFrame> m_pFrame;
    RefPtr<Texture2D> m_pTexture;
    Rect m_capInsets;
    // Made on the first ask: most sprites never lay their parts out (they are drawn only into render
    // textures), and a sprite of a layout is made by the hundred.
    mutable std::unique_ptr<SliceRects[]> m_pSlices;
    mutable bool m_bLaidOut = false;
    uint8_t m_cOpacity = 255;
    Color3B m_tColor = colors::white;
    bool m_bGrey = false;
};

} // namespace engine
