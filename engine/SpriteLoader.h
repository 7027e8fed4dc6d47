// The loader of "Sprite" entries: a sprite showing "frame" (a name in the sprite-frame cache) or else
// "file" (a picture file), then the keys every node takes. The picture comes first, since it resets the
// anchor and the size; one that cannot be found leaves the sprite empty (logged).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
