// The loader of "MenuItemImage" entries: a menu item of three pictures (engine/MenuItem.h), each a frame
// name of the sprite-frame cache or a picture file, then the keys every node takes:
//   "normalFrame" or "normalFile"        the picture shown normally; it gives the item its size
//   "selectedFrame" or "selectedFile"    shown while selected (the normal one when absent)
//   "disabledFrame" or "disabledFile"    shown while disabled (the normal one when absent)
//   "enabled"                            a bool (true)
// Its "selector" (engine/LayoutReader.h) becomes the item's target and selector; both can be set later in
// code. A picture that cannot be found is logged and left out; an item without a normal picture has no
// size until one is set.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
