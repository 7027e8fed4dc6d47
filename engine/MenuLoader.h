// The loader of "Menu" entries: a menu (engine/Menu.h; at (0, 0), window-sized, until the keys every node
// takes say otherwise) whose child entries are its items, then:
//   "priority"  the touch handler priority, an integer (-128)
//   "enabled"   whether it serves touches (true)
#pragma once

#include "engine/LayerLoader.h"

namespace engine {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
