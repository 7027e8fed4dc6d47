/*
 * Makes a menu for a layout entry and applies the entry's keys, the general layer ones first and
 * then the menu's own.
 */
#include "engine/MenuLoader.h"
#include "engine/Create.h"

#include "engine/LayoutProperties.h"
#include "engine/Menu.h"

namespace engine {

MenuLoader* MenuLoader::create() {
    return engine::create<MenuLoader>();
}

Node* MenuLoader::createNode(Node*, LayoutReader*) {
    return Menu::create();
}

void MenuLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader* reader) {
    LayerLoader::onHandleProperties(node, p, reader);
    auto* menu = dynamic_cast<Menu*>(node);
    if (!menu) return;
    int priority = 0;
    // Without the key the menu keeps its own priority; the 0 above is not applied.
    if (p.readInt(LayoutKey::Priority, priority)) menu->setHandlerPriority(priority);
    bool enabled = true;
    if (p.readBool(LayoutKey::Enabled, enabled)) menu->setEnabled(enabled);
}

} // namespace engine
