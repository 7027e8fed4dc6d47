// A batch node: a plain node whose children are sprites of one texture, which a renderer would draw in
// one go. Headless: nothing is drawn; the rule below is what it keeps.
//
// - Made from a texture, or from a picture file through the texture cache; a missing texture or picture
//   fails (logged): create() gives null. The capacity is a hint (kDefaultCapacity unless given); the batch
//   grows past it.
// - addChild takes only sprites of the batch's texture. Anything else (a node that is not a sprite, an
//   empty sprite, a sprite of another texture) is refused (logged) and not added. The check is made when
//   the sprite is added; changing a child's texture later is the caller's affair.
// - setTexture gives the batch and every child sprite the new texture; their rectangles stay.
// - Blend pair as a sprite's: (1, 771) for premultiplied textures, (770, 771) otherwise, until set.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned int kDefaultCapacity = 29;

    static SpriteBatchNode* create(const std::string& file, unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = kDefaultCapacity);

    bool initWithTexture(Texture2D* texture, unsigned int capacity);
    bool initWithFile(const std::string& file, unsigned int capacity);

    Texture2D* getTexture() const { return m_pTexture.get(); }
    // Null is refused (logged): a batch always has a texture.
    void setTexture(Texture2D* texture);
    unsigned int getCapacity() const { return m_uCapacity; }

    void setBlendFunc(const BlendFunc& blend) { m_sBlendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_sBlendFunc; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    RefPtr<Texture2D> m_pTexture;
    unsigned int m_uCapacity = kDefaultCapacity;
    BlendFunc m_sBlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
};

} // namespace engine
