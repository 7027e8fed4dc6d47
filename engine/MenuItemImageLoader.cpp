#include "engine/MenuItemImageLoader.h"
#include "engine/Create.h"

#include "engine/LayoutProperties.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {

namespace {
// The picture of one state from "<state>Frame" or else "<state>File"; null when neither is given or the
// picture cannot be found (logged).
Sprite* picture(const LayoutProperties& p, LayoutKey frameKey, LayoutKey fileKey) {
    std::string name;
    if (p.readString(frameKey, name)) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        if (!sprite) log("LayoutReader: %s: no sprite frame %s", p.getFile().c_str(), name.c_str());
        return sprite;
    }
    if (p.readString(fileKey, name)) {
        Sprite* sprite = Sprite::create(name);
        if (!sprite) log("LayoutReader: %s: no picture %s", p.getFile().c_str(), name.c_str());
        return sprite;
    }
    return nullptr;
}
} // namespace

MenuItemImageLoader* MenuItemImageLoader::create() {
    return engine::create<MenuItemImageLoader>();
}

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) {
    return engine::create<MenuItemImage>(
        [](MenuItemImage* item) { return item->initWithTarget(nullptr, nullptr); });
}

void MenuItemImageLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader* reader) {
    if (auto* item = dynamic_cast<MenuItemSprite*>(node)) {
        // The pictures first: the normal one sets the item's size, which "size" may then change.
        if (Sprite* normal = picture(p, LayoutKey::NormalFrame, LayoutKey::NormalFile))
            item->setNormalImage(normal);
        if (Sprite* selected = picture(p, LayoutKey::SelectedFrame, LayoutKey::SelectedFile))
            item->setSelectedImage(selected);
        if (Sprite* disabled = picture(p, LayoutKey::DisabledFrame, LayoutKey::DisabledFile))
            item->setDisabledImage(disabled);
        bool enabled = true;
        if (p.readBool(LayoutKey::Enabled, enabled)) item->setEnabled(enabled);
    }
    NodeLoader::onHandleProperties(node, p, reader);
}

} // namespace engine
