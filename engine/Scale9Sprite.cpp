/*
 * Cuts a picture into a 3 x 3 grid and stretches the pieces over the node's size. The init methods
 * take a frame, store the insets and set the size, and these steps only mark the layout stale. The
 * next read through slices() works out the source and destination rectangles into a cache that
 * getSlice, isSliceShown and draw share. Drawing collects the pieces that have area and hands them
 * to the render texture in use. Colour, opacity, grey and the texture are read at draw time, so
 * changing them leaves the layout alone.
 */
#include "engine/Scale9Sprite.h"

#include "engine/RenderTexture.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// The insets clipped into a picture of the given size.
Rect clipInsets(const Rect& insets, const Size& picture) {
    // The origin is clamped first, so the room left for the size is not negative. Insets at x 80
    // with width 40 in a picture 100 wide keep x 80 and get width 20.
    const float x = std::clamp(insets.origin.x, 0.0f, picture.width);
    const float y = std::clamp(insets.origin.y, 0.0f, picture.height);
    const float w = std::clamp(insets.size.width, 0.0f, picture.width - x);
    const float h = std::clamp(insets.size.height, 0.0f, picture.height - y);
    return Rect(x, y, w, h);
}

// Source and destination extents of the three bands along one direction: caps keep their size, the
// centre takes the rest; too little room shrinks both caps in proportion.
struct Bands {
    float source[3];
    float dest[3];
};

// A picture 30 long with caps of 10 and a centre of 10, given room 100, gets 10, 80 and 10.
Bands bands(float picture, float capStart, float centre, float room) {
    Bands b{};
    if (centre <= 0) {
        // No stretchable centre: the whole picture is one band.
        b.source[1] = picture;
        // The outer bands stay zero from the initialiser, so their slices have no area and
        // isSliceShown leaves them out.
        b.dest[1] = room;
        return b;
    }
    b.source[0] = capStart;
    b.source[1] = centre;
    b.source[2] = picture - capStart - centre;
    const float caps = b.source[0] + b.source[2];
    if (room >= caps) {
        b.dest[0] = b.source[0];
        b.dest[2] = b.source[2];
        b.dest[1] = room - caps;
    } else {
        // Caps of 12 and 8 in room 10 get k 0.5, so 6 and 4; the centre's extent stays zero.
        // Without caps this branch means negative room, and the test avoids dividing by zero.
        const float k = caps > 0 ? room / caps : 0;
        b.dest[0] = b.source[0] * k;
        b.dest[2] = b.source[2] * k;
    }
    return b;
}
} // namespace

Scale9Sprite* Scale9Sprite::create() {
    // A new sprite already is what init() makes (no picture, no insets, a zero size), so it is not set
    // up a second time.
    return engine::create<Scale9Sprite>();
}
Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return engine::create<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, Rect()); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return engine::create<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, capInsets); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, Rect()); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, Rect()); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return engine::create<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Scale9Sprite::~Scale9Sprite() = default;

// Returns a used sprite to empty; colour, opacity and the grey switch keep their values.
bool Scale9Sprite::init() {
    takePicture(nullptr);
    m_capInsets = Rect();
    setContentSize(Size());
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        log("Scale9Sprite: cannot load %s", file.c_str());
        return false;
    }
    const Size size = texture->getContentSize();
    // The overload asks the texture cache for the file again and makes a frame of the rectangle.
    return initWithFile(file, Rect(0, 0, size.width, size.height), capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        log("Scale9Sprite: cannot load %s", file.c_str());
        return false;
    }
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) {
        log("Scale9Sprite: no sprite frame");
        return false;
    }
    // The frame goes first, since setCapInsets checks the insets against its rectangle; the size
    // goes last and replaces any size set before.
    takePicture(frame);
    setCapInsets(capInsets);
    setContentSize(frame->getOriginalSize()); // lays the slices out
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!frame) {
        logDebug("Scale9Sprite: no sprite frame named %s", frameName.c_str()); // the frame cache warns
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, bool rotated,
                                     const Rect& capInsets) {
    if (!batch || !batch->getTexture()) {
        log("Scale9Sprite: no batch node");
        return false;
    }
    // With no offset and the rectangle's own size as original size, the frame counts as untrimmed.
    takePicture(SpriteFrame::createWithTexture(batch->getTexture(), rect, rotated, Point(), rect.size));
    setCapInsets(capInsets);
    setContentSize(rect.size); // lays the slices out
    return true;
}

void Scale9Sprite::takePicture(SpriteFrame* frame) {
    m_pFrame = frame;
    // Taken from the new frame, so a texture given earlier by setTexture is dropped.
    m_pTexture = frame ? frame->getTexture() : nullptr;
    m_bLaidOut = false;
}

void Scale9Sprite::setTexture(Texture2D* texture) {
    if (m_pFrame && texture) m_pTexture = texture;
}

Size Scale9Sprite::getOriginalSize() const {
    return m_pFrame ? m_pFrame->getOriginalSize() : Size();
}

Rect Scale9Sprite::getCapInsets() const {
    const Size picture = m_pFrame ? m_pFrame->getRect().size : Size();
    // The zero rectangle is kept as a marker and resolved at each read, so the default follows a
    // change of frame: a picture of 30 x 60 gives (10, 20, 10, 20).
    if (m_capInsets == Rect())
        return Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
    return clipInsets(m_capInsets, picture);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    // Stored as given; clipping happens at each read in getCapInsets. Without a frame there is
    // nothing to check against, so nothing is logged.
    m_capInsets = capInsets;
    if (m_pFrame && !(capInsets == Rect()) && !(clipInsets(capInsets, m_pFrame->getRect().size) == capInsets))
        log("Scale9Sprite: cap insets {{%g,%g},{%g,%g}} reach outside the picture; clipped",
            static_cast<double>(capInsets.origin.x), static_cast<double>(capInsets.origin.y),
            static_cast<double>(capInsets.size.width), static_cast<double>(capInsets.size.height));
    m_bLaidOut = false;
}

float Scale9Sprite::getInsetLeft() const {
    return getCapInsets().getMinX();
}
float Scale9Sprite::getInsetTop() const {
    return getCapInsets().getMinY();
}
float Scale9Sprite::getInsetRight() const {
    const float width = m_pFrame ? m_pFrame->getRect().size.width : 0;
    return width - getCapInsets().getMaxX();
}
float Scale9Sprite::getInsetBottom() const {
    const float height = m_pFrame ? m_pFrame->getRect().size.height : 0;
    return height - getCapInsets().getMaxY();
}
void Scale9Sprite::setInsetLeft(float left) {
    // The other three edges come from the insets in force, so setting one edge turns the default
    // into explicit insets: on a picture 30 wide, left 5 gives a centre from 5 to 20.
    setEdges(left, getInsetTop(), getInsetRight(), getInsetBottom());
}
void Scale9Sprite::setInsetTop(float top) {
    setEdges(getInsetLeft(), top, getInsetRight(), getInsetBottom());
}
void Scale9Sprite::setInsetRight(float right) {
    setEdges(getInsetLeft(), getInsetTop(), right, getInsetBottom());
}
void Scale9Sprite::setInsetBottom(float bottom) {
    setEdges(getInsetLeft(), getInsetTop(), getInsetRight(), bottom);
}

void Scale9Sprite::setEdges(float left, float top, float right, float bottom) {
    const Size picture = m_pFrame ? m_pFrame->getRect().size : Size();
    // Caps that overlap give a negative centre, which clipInsets later turns to zero: 20 and 20 in
    // a picture 30 wide give -10, so that direction becomes one band.
    setCapInsets(Rect(left, top, picture.width - left - right, picture.height - top - bottom));
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    m_bLaidOut = false;
}

const Scale9Sprite::SliceRects* Scale9Sprite::slices() const {
    if (!m_bLaidOut) {
        // The array is kept and rewritten by later layouts, so the returned pointer belongs to the
        // sprite and what it points to changes with a new layout.
        if (!m_pSlices) m_pSlices = std::make_unique<SliceRects[]>(kSliceCount);
        m_bLaidOut = true;
        layoutSlices();
    }
    return m_pSlices.get();
}

void Scale9Sprite::layoutSlices() const {
    if (!m_pFrame) {
        for (int i = 0; i < kSliceCount; ++i)
            m_pSlices[i] = SliceRects{};
        return;
    }
    const Rect picture = m_pFrame->getRect();
    const Rect insets = getCapInsets();
    const Size room = m_obContentSize;
    const Bands across = bands(picture.size.width, insets.origin.x, insets.size.width, room.width);
    // Rows from the top of the picture, which is the top of the node.
    const Bands down = bands(picture.size.height, insets.origin.y, insets.size.height, room.height);
    // Texture y grows downward and node y upward, so each row adds to one and subtracts from the
    // other.
    float sourceY = picture.origin.y;
    float nodeTop = room.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = picture.origin.x;
        float nodeX = 0;
        for (int column = 0; column < 3; ++column) {
            // With a 30 x 30 picture at (100, 50), default insets and a 90 x 60 node, the centre
            // is texture (110, 60, 10, 10) over node (10, 10, 70, 40).
            SliceRects& slice = m_pSlices[row * 3 + column];
            slice.texture = Rect(sourceX, sourceY, across.source[column], down.source[row]);
            slice.node = Rect(nodeX, nodeTop - down.dest[row], across.dest[column], down.dest[row]);
            sourceX += across.source[column];
            nodeX += across.dest[column];
        }
        sourceY += down.source[row];
        nodeTop -= down.dest[row];
    }
}

Scale9Sprite::SliceRects Scale9Sprite::getSlice(Slice slice) const {
    if (slice < 0 || slice >= kSliceCount) return SliceRects{};
    return slices()[slice];
}

bool Scale9Sprite::isSliceShown(Slice slice) const {
    if (!m_pFrame || slice < 0 || slice >= kSliceCount) return false;
    const Size source = slices()[slice].texture.size;
    const Size dest = slices()[slice].node.size;
    // Bands squeezed to nothing or absent from the picture fail here, as does the centre once the
    // caps fill the room.
    return source.width > 0 && source.height > 0 && dest.width > 0 && dest.height > 0;
}

void Scale9Sprite::setOpacity(uint8_t opacity) {
    m_cOpacity = opacity;
}

void Scale9Sprite::setColor(const Color3B& color) {
    m_tColor = color;
}

void Scale9Sprite::setGrey(bool grey) {
    m_bGrey = grey;
}

void Scale9Sprite::draw() {
    // Headless, the parts show only in a render texture.
    if (!m_pTexture || !RenderTexture::isAnyBegun()) return;
    // Shown parts are packed from the front in slice order, and count says how many are filled.
    // The array is local, so the pointer passed on holds only during the call.
    TexturedQuad parts[kSliceCount];
    std::size_t count = 0;
    const BlendFunc blend = m_pTexture->defaultBlendFunc();
    for (int i = 0; i < kSliceCount; ++i) {
        if (!isSliceShown(static_cast<Slice>(i))) continue;
        TexturedQuad& q = parts[count++];
        q.texture = m_pTexture.get();
        q.source = slices()[i].texture;
        q.quad = slices()[i].node;
        // takePicture sets frame and texture together and setTexture needs a frame, so having a
        // texture here means having a frame too.
        q.rotated = m_pFrame->isRotated();
        q.grey = m_bGrey;
        q.color = m_tColor;
        q.opacity = m_cOpacity;
        q.blend = blend;
    }
    RenderTexture::nodeDrawsQuads(this, parts, count);
}

} // namespace engine
