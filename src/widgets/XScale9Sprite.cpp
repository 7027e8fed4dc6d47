/*
 * Creates nine-slice sprites from a sprite frame or its name and keeps a batch node on the same
 * texture as the sprite. initWithSpriteFrameRect makes the batch at once; where there is none yet,
 * getBatchNode makes it on demand.
 */
#include "widgets/XScale9Sprite.h"

#include "engine/Create.h"
#include "engine/Log.h"

XScale9Sprite* XScale9Sprite::create() {
    return engine::create<XScale9Sprite>();
}

XScale9Sprite* XScale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    // A call through a member pointer gets no default arguments, so the empty insets are passed
    // explicitly.
    return engine::create<XScale9Sprite>(&XScale9Sprite::initWithSpriteFrameName, frameName, engine::Rect());
}

XScale9Sprite* XScale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                        const engine::Rect& capInsets) {
    return engine::create<XScale9Sprite>(&XScale9Sprite::initWithSpriteFrameName, frameName, capInsets);
}

XScale9Sprite* XScale9Sprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::create<XScale9Sprite>(&XScale9Sprite::initWithSpriteFrame, frame, engine::Rect());
}

XScale9Sprite* XScale9Sprite::createWithSpriteFrame(engine::SpriteFrame* frame,
                                                    const engine::Rect& capInsets) {
    return engine::create<XScale9Sprite>(&XScale9Sprite::initWithSpriteFrame, frame, capInsets);
}

XScale9Sprite::~XScale9Sprite() = default;

bool XScale9Sprite::initWithSpriteFrameRect(engine::SpriteFrame* frame, const engine::Rect& capInsets) {
    ENGINE_ASSERT(frame != nullptr, "Sprite frame must be not nil");
    // Covers builds in which the assert does not stop the program.
    if (!frame) return false;
    engine::SpriteBatchNode* batch =
        engine::SpriteBatchNode::createWithTexture(frame->getTexture(), kSliceCount);
    if (!batch || !initWithBatchNode(batch, frame->getRect(), false, capInsets)) return false;
    // Assigned last, so a failed init does not store its batch here.
    m_pBatchNode = batch;
    return true;
}

void XScale9Sprite::updateSpriteByTexture(engine::Texture2D* texture) {
    setTexture(texture);
    // The batch follows only when the sprite really took the texture; a null texture leaves the
    // batch alone.
    if (m_pBatchNode && texture && getTexture() == texture) m_pBatchNode->setTexture(texture);
}

// Null while the sprite has no texture. A texture changed without updateSpriteByTexture is noticed
// here and handed to the batch.
engine::SpriteBatchNode* XScale9Sprite::getBatchNode() {
    engine::Texture2D* texture = getTexture();
    if (!texture) return nullptr;
    if (!m_pBatchNode)
        m_pBatchNode = engine::SpriteBatchNode::createWithTexture(texture, kSliceCount);
    else if (m_pBatchNode->getTexture() != texture)
        m_pBatchNode->setTexture(texture);
    return m_pBatchNode.get();
}
