// A sprite: a node showing a rectangle of a texture, or nothing (an empty sprite has no picture and no
// area).
//
// - Made empty, from a picture file (whole or a rectangle of it, through the texture cache), from a
//   texture (whole or a rectangle), from a sprite frame or from a frame name of the sprite-frame cache.
//   A file that cannot be loaded or an unknown frame name fails (logged): create() gives null.
// - Re-initialising in place (initWith... on a sprite already in use) keeps parent, children, position,
//   scale, rotation, tag, z, visibility, actions, timers and the grey switch, and resets the anchor to
//   (0.5, 0.5), the colour to white, the opacity to 255, the flips to off, the blend pair to the
//   texture's default and the content size to the new frame's untrimmed size. A failed re-init (missing
//   file or frame) leaves the sprite as it was.
// - Display frame: the frame's texture, rectangle, rotation, offset and untrimmed size (the content size).
// - Texture rect: the rectangle shown; the content size follows the untrimmed size given (the rectangle's
//   own size by default).
// - Blend pair: (1, 771) for premultiplied textures, (770, 771) otherwise, until set.
// - Grey switch: recorded; a compositor draws the pixel as its luminance.
// Headless: nothing is drawn; everything above is state. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node, public RGBAProtocol {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();

    // Empty: no texture, a zero rectangle.
    bool init() override;
    // The whole texture (null: empty).
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    Texture2D* getTexture() const { return m_pTexture.get(); }
    // A different texture also takes its default blend pair.
    virtual void setTexture(Texture2D* texture);

    // The rectangle of the texture shown, in points; the content size becomes untrimmedSize.
    void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    // Where the trimmed picture sits in the untrimmed area (the frame's offset, flips applied).
    Point getOffsetPosition() const;

    virtual void setDisplayFrame(SpriteFrame* frame);
    // Whether frame's texture and rectangle are the ones shown.
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // A new auto-released frame of what is shown.
    SpriteFrame* displayFrame() const;

    void setFlipX(bool flip) { m_bFlipX = flip; }
    bool isFlipX() const { return m_bFlipX; }
    void setFlipY(bool flip) { m_bFlipY = flip; }
    bool isFlipY() const { return m_bFlipY; }

    void setBlendFunc(const BlendFunc& blend) { m_sBlendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_sBlendFunc; }

    void setGrey(bool grey) { m_bGrey = grey; }
    bool isGrey() const { return m_bGrey; }

    uint8_t getOpacity() const override { return m_cOpacity; }
    void setOpacity(uint8_t opacity) override { m_cOpacity = opacity; }
    const Color3B& getColor() const override { return m_tColor; }
    void setColor(const Color3B& color) override { m_tColor = color; }
    uint8_t getDisplayedOpacity() const override { return m_cOpacity; }

private:
    void resetLook();
    void updateBlendFunc();

    RefPtr<Texture2D> m_pTexture;
    Rect m_obRect;
    bool m_bRectRotated = false;
    Point m_obUnflippedOffset;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    bool m_bGrey = false;
    BlendFunc m_sBlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
    uint8_t m_cOpacity = 255;
    Color3B m_tColor = colors::white;
};

} // namespace engine
