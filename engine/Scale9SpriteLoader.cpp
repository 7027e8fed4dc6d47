/*
 * Builds an empty nine-slice sprite for a layout, then fills it from the layout's properties:
 * picture and insets first, shared properties next, preferred size last.
 */
#include "engine/Scale9SpriteLoader.h"
#include "engine/Create.h"

#include "engine/ExactCast.h"
#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::create() {
    return engine::create<Scale9SpriteLoader>();
}

Node* Scale9SpriteLoader::createNode(Node*, LayoutReader*) {
    return Scale9Sprite::create();
}

void Scale9SpriteLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader*) {
    auto* sprite = exactOrDynamicCast<Scale9Sprite>(node);
    if (sprite) {
        Rect insets;
        p.readRect(LayoutKey::Insets, insets);
        std::string name;
        bool pictured = false;
        // A frame name wins: the file is not tried even when the frame lookup fails.
        if (p.readString(LayoutKey::Frame, name)) {
            pictured = sprite->initWithSpriteFrameName(name, insets);
            if (!pictured) log("LayoutReader: %s: no sprite frame %s", p.getFile().c_str(), name.c_str());
        } else if (p.readString(LayoutKey::File, name)) {
            pictured = sprite->initWithFile(name, insets);
            if (!pictured) log("LayoutReader: %s: no picture %s", p.getFile().c_str(), name.c_str());
        }
        // The init calls store the insets only when they succeed, so otherwise they are stored
        // here.
        if (!pictured) sprite->setCapInsets(insets);
    }
    handleProperties(node, sprite, p);
    Size preferred;
    // Comes after the picture, whose init sets the content size to the picture's own and would
    // overwrite this one. Zero sides are accepted.
    if (sprite && p.readSize(LayoutKey::PreferredSize, preferred, true)) {
        if (preferred.width >= 0 && preferred.height >= 0)
            sprite->setPreferredSize(preferred);
        else
            p.warn(LayoutKey::PreferredSize, "has a negative side");
    }
}

} // namespace engine
