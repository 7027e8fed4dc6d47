/*
 * Keeps a node's sprite children on one shared texture. Both create functions end in
 * initWithTexture(), which takes the texture and its default blend pair; addChild() then compares
 * each newcomer with that texture, and setTexture() moves the batch and its present children to
 * another one together.
 */
#include "engine/SpriteBatchNode.h"
#include "engine/Create.h"

#include "engine/Array.h"
#include "engine/ExactCast.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity) {
    return engine::create<SpriteBatchNode>(&SpriteBatchNode::initWithFile, file, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    return engine::create<SpriteBatchNode>(&SpriteBatchNode::initWithTexture, texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned int capacity) {
    // Checked before any member is written, so a failed init changes nothing. addChild() also
    // relies on it: with a texture always present after init, a sprite without one can never
    // match.
    if (!texture) {
        log("SpriteBatchNode: no texture");
        return false;
    }
    m_pTexture = texture;
    m_uCapacity = capacity;
    m_sBlendFunc = texture->defaultBlendFunc();
    return true;
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned int capacity) {
    Texture2D* texture = file.empty() ? nullptr : TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) {
        log("SpriteBatchNode: cannot load %s", file.c_str());
        return false;
    }
    return initWithTexture(texture, capacity);
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (!texture) {
        log("SpriteBatchNode: refused a null texture");
        return;
    }
    // The same texture again keeps a custom blend pair and leaves the children untouched.
    if (texture == m_pTexture.get()) return;
    m_pTexture = texture;
    m_sBlendFunc = texture->defaultBlendFunc();
    // Each sprite goes through its own setTexture(), so it takes the new default blend pair too,
    // unless it already had this texture.
    for (Object* o : *getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(o)) sprite->setTexture(texture);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        Node::addChild(child, zOrder, tag); // the node's own report
        return;
    }
    auto* sprite = exactOrDynamicCast<Sprite>(child);
    if (!sprite) {
        log("SpriteBatchNode: refused a child that is not a sprite");
        return;
    }
    // Textures are compared by address, so two texture objects with equal pixels still count as
    // different.
    if (sprite->getTexture() != m_pTexture.get()) {
        log("SpriteBatchNode: refused a sprite of %s texture", sprite->getTexture() ? "another" : "no");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

} // namespace engine
