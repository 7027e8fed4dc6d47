/*
 * Builds sprite frames as plain records of a texture, a rectangle and its trimming data; both
 * create functions end in initWithTexture().
 */
#include "engine/SpriteFrame.h"

#include "engine/Create.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // A 40x30 rectangle gets an original size of 40x30, so a sprite showing it takes that as
    // content size.
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Point& offset, const Size& originalSize) {
    return engine::create<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect, rotated, offset,
                                       originalSize);
}

// Overwrites every field and never fails; a null texture is accepted, which lets an empty sprite's
// displayFrame() work.
bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    m_pTexture = texture;
    m_rect = rect;
    m_bRotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

} // namespace engine
