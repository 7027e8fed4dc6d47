/*
 * Holds the state of a node that shows a rectangle of a texture. The create functions wrap a
 * matching init call, and file or frame names are first resolved through the shared caches.
 * Successful inits all pass through the three-argument initWithTexture, which resets the look,
 * takes the texture and its blend pair, and then sets the rectangle and content size.
 * setDisplayFrame changes the picture later without that reset.
 */
#include "engine/Sprite.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// A null texture gives the default rectangle, so callers need no check of their own before asking
// for the whole texture.
Rect wholeTexture(Texture2D* texture) {
    if (!texture) return Rect();
    const Size size = texture->getContentSize();
    return Rect(0, 0, size.width, size.height);
}
} // namespace

Sprite* Sprite::create() {
    // A new sprite already is what init() makes (no texture, a zero rectangle and size, the default
    // look), so it is not set up a second time.
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    // The lambda selects the overload: &Sprite::initWithFile alone would name two functions.
    return engine::create<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return engine::create<Sprite>([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return engine::create<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return engine::create<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return engine::create<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

// Only the anchor needs code here; the other defaults come from the member initialisers. create()
// without arguments relies on both, since it never calls init().
Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Sprite::init() {
    // Taking the common path also clears a sprite that was already in use, including its old
    // offset and blend pair.
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // The short forms forward through virtual calls, so a subclass that overrides the
    // three-argument form sees these set-ups too.
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    resetLook();
    m_obUnflippedOffset = Point();
    // Assigned directly, not through setTexture(), which returns early for the same texture and
    // would then keep a blend pair set by hand. updateBlendFunc() reads this member, so it must
    // come after.
    m_pTexture = texture;
    updateBlendFunc();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    // An empty name never reaches the cache and fails like a picture that cannot be loaded. The
    // look-up comes before any member is changed.
    Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        log("Sprite: cannot load %s", file.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        log("Sprite: cannot load %s", file.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    // The frame may be held only by the caller's pool entry; keep it through the re-init.
    RefPtr<SpriteFrame> hold(frame);
    initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
    // What showing the frame adds to that (setDisplayFrame): its offset, and its untrimmed size where
    // the frame is trimmed. Texture and rectangle are set again only where the texture's set-up left
    // others.
    m_obUnflippedOffset = frame->getOffset();
    if (m_pTexture.get() != frame->getTexture()) setTexture(frame->getTexture());
    // For a 40x30 rectangle trimmed from 64x64, initWithTexture() left a content size of 40x30, so
    // the last test differs and the size becomes 64x64. An untrimmed frame usually needs no second
    // call.
    if (!(m_obRect == frame->getRect()) || m_bRectRotated != frame->isRotated() ||
        !(m_obContentSize == frame->getOriginalSize()))
        setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame) {
        logDebug("Sprite: no sprite frame named %s", frameName.c_str()); // the frame cache warns
        return false;
    }
    return initWithSpriteFrame(frame);
}

// These values must match those a new sprite starts with, or create() and a later init() would
// give different looks.
void Sprite::resetLook() {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_tColor = colors::white;
    m_cOpacity = 255;
    m_bFlipX = false;
    m_bFlipY = false;
}

void Sprite::updateBlendFunc() {
    m_sBlendFunc =
        m_pTexture ? m_pTexture->defaultBlendFunc() : BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the same texture again keeps a blend pair chosen with setBlendFunc().
    if (texture == m_pTexture.get()) return;
    m_pTexture = texture;
    updateBlendFunc();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The offset is left alone, so a caller that changes to a differently trimmed picture has to set
// it as well, as setDisplayFrame() does.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_obRect = rect;
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
}

// Flips are applied on each read and the stored offset stays unflipped, so toggling a flip cannot
// accumulate. An offset of (3, -2) reads as (-3, -2) with only the X flip on.
Point Sprite::getOffsetPosition() const {
    Point offset = m_obUnflippedOffset;
    if (m_bFlipX) offset.x = -offset.x;
    if (m_bFlipY) offset.y = -offset.y;
    return offset;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no frame to display");
        return;
    }
    m_obUnflippedOffset = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Rotation, offset and untrimmed size are not compared: two frames that differ only in those
    // both count as displayed.
    return frame && frame->getTexture() == m_pTexture.get() && frame->getRect() == m_obRect;
}

SpriteFrame* Sprite::displayFrame() const {
    // Passes the unflipped offset, so showing the returned frame on a flipped sprite does not
    // apply the flip twice.
    return SpriteFrame::createWithTexture(m_pTexture.get(), m_obRect, m_bRectRotated, m_obUnflippedOffset,
                                          m_obContentSize);
}

} // namespace engine
