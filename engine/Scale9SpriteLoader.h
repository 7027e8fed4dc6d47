// The loader of "Scale9Sprite" entries: a nine-slice sprite of "frame" (a name in the sprite-frame cache)
// or else "file" (a picture file), cut by "insets" ("{{x,y},{w,h}}", the centre rectangle in the picture's
// points; the middle third when absent), then the keys every node takes, then "preferredSize" ("{w,h}",
// parts may be shares of the parent size), which wins over "size". A picture that cannot be found leaves
// the sprite empty (logged).
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
