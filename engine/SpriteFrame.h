// A sprite frame: a rectangle of a texture, whether the sheet stores it rotated, the offset of the trimmed
// picture's centre from the untrimmed one's, and the untrimmed size. Frames are shared (the frame cache
// hands out the same object), so a change of the rectangle is seen by every holder. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Texture2D.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // The whole rectangle untrimmed: offset 0, untrimmed size = rect size.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Point& offset, const Size& originalSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return m_pTexture.get(); }
    void setTexture(Texture2D* texture) { m_pTexture = texture; }
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_bRotated; }
    void setRotated(bool rotated) { m_bRotated = rotated; }
    const Point& getOffset() const { return m_offset; }
    void setOffset(const Point& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }

private:
    RefPtr<Texture2D> m_pTexture;
    Rect m_rect;
    bool m_bRotated = false;
    Point m_offset;
    Size m_originalSize;
};

} // namespace engine
