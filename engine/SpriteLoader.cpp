/*
 * Builds an empty sprite for a layout entry, then gives it its picture before the common node keys
 * are applied.
 */
#include "engine/SpriteLoader.h"
#include "engine/Create.h"

#include "engine/ExactCast.h"
#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

SpriteLoader* SpriteLoader::create() {
    return engine::create<SpriteLoader>();
}

Node* SpriteLoader::createNode(Node*, LayoutReader*) {
    return Sprite::create();
}

void SpriteLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader*) {
    auto* sprite = exactOrDynamicCast<Sprite>(node);
    if (sprite) {
        std::string name;
        // A frame key that reads settles the choice: when its name is unknown, the file key is not
        // tried as a fallback.
        if (p.readString(LayoutKey::Frame, name)) {
            if (!sprite->initWithSpriteFrameName(name))
                log("LayoutReader: %s: no sprite frame %s", p.getFile().c_str(), name.c_str());
        } else if (p.readString(LayoutKey::File, name)) {
            if (!sprite->initWithFile(name))
                log("LayoutReader: %s: no picture %s", p.getFile().c_str(), name.c_str());
        }
    }
    handleProperties(node, sprite, p);
}

} // namespace engine
