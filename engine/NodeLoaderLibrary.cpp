/*
 * Keeps a table from class name to node loader and looks loaders up through a four-entry cache of
 * recent finds. A second table holds the built-in loaders; it refills the first and serves nodes
 * made by registered factories, whose loader is picked by testing the node's type against an
 * ordered list. Each change of the first table empties the cache, because the cache points into
 * it, and raises the change count.
 */
#include "engine/NodeLoaderLibrary.h"

#include "engine/ControlButton.h"
#include "engine/ControlButtonLoader.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelBMFontLoader.h"
#include "engine/LabelTTF.h"
#include "engine/LabelTTFLoader.h"
#include "engine/LayerColor.h"
#include "engine/LayerColorLoader.h"
#include "engine/LayerLoader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemImageLoader.h"
#include "engine/MenuLoader.h"
#include "engine/Node.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/ParticleSystemQuadLoader.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scale9SpriteLoader.h"
#include "engine/ScrollView.h"
#include "engine/ScrollViewLoader.h"
#include "engine/ShortBytes.h"
#include "engine/Sprite.h"
#include "engine/SpriteLoader.h"

#include <algorithm>

namespace engine {

namespace {
NodeLoaderLibrary* s_shared = nullptr;

using Loaders = std::map<std::string, RefPtr<NodeLoader>>;

template <class T> bool isA(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

// The built-in kinds, nearest first: the first a node is decides its keys.
struct Kind {
    bool (*is)(const Node*);
    const char* name;
};
// The first match wins and dynamic_cast also accepts derived classes, so a class must stand before
// its bases. Each name must be a key of the built-in table, since at() throws for a missing one.
constexpr Kind kKinds[] = {
    {isA<Scale9Sprite>, "Scale9Sprite"},
    {isA<LabelTTF>, "LabelTTF"},
    {isA<Sprite>, "Sprite"},
    {isA<LabelBMFont>, "LabelBMFont"},
    {isA<LayerColor>, "LayerColor"},
    {isA<ControlButton>, "ControlButton"},
    {isA<ScrollView>, "ScrollView"},
    {isA<Menu>, "Menu"},
    {isA<Layer>, "Layer"},
    {isA<MenuItemSprite>, "MenuItemImage"},
    {isA<ParticleSystemQuad>, "ParticleSystemQuad"},
};

// A node that fits no row, or a null one, for which each cast gives null, gets the loader of Node.
NodeLoader* loaderOfKind(const Loaders& builtIns, const Node* node) {
    for (const Kind& kind : kKinds)
        if (kind.is(node)) return builtIns.at(kind.name).get();
    return builtIns.at("Node").get();
}

// A registered factory: makes the game's node, which then takes the keys of its kind. It holds the
// built-in loaders itself, so it stays usable wherever a caller keeps it.
class FactoryLoader : public NodeLoader {
public:
    FactoryLoader(NodeLoaderLibrary::Factory factory, Loaders builtIns)
        : m_factory(std::move(factory)), m_builtIns(std::move(builtIns)) {}
    Node* createNode(Node*, LayoutReader*) override { return m_factory(); }
    // The kind is tested on each call, because a factory's node type is known only once the node
    // exists.
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override {
        loaderOfKind(m_builtIns, node)->onHandleProperties(node, properties, reader);
    }
    Node* parentForChildren(Node* node) override {
        return loaderOfKind(m_builtIns, node)->parentForChildren(node);
    }

private:
    NodeLoaderLibrary::Factory m_factory;
    Loaders m_builtIns;
};
} // namespace

NodeLoaderLibrary* NodeLoaderLibrary::sharedNodeLoaderLibrary() {
    if (!s_shared) s_shared = new NodeLoaderLibrary();
    return s_shared;
}

void NodeLoaderLibrary::resetShared() {
    if (!s_shared) return;
    s_shared->release();
    s_shared = nullptr;
}

NodeLoaderLibrary::NodeLoaderLibrary() {
    m_builtIns["Node"] = NodeLoader::create();
    m_builtIns["Layer"] = LayerLoader::create();
    m_builtIns["LayerColor"] = LayerColorLoader::create();
    m_builtIns["Sprite"] = SpriteLoader::create();
    m_builtIns["LabelTTF"] = LabelTTFLoader::create();
    m_builtIns["Scale9Sprite"] = Scale9SpriteLoader::create();
    m_builtIns["LabelBMFont"] = LabelBMFontLoader::create();
    m_builtIns["Menu"] = MenuLoader::create();
    m_builtIns["MenuItemImage"] = MenuItemImageLoader::create();
    m_builtIns["ControlButton"] = ControlButtonLoader::create();
    m_builtIns["ScrollView"] = ScrollViewLoader::create();
    m_builtIns["ParticleSystemQuad"] = ParticleSystemQuadLoader::create();
    registerBuiltIns();
}

void NodeLoaderLibrary::registerBuiltIns() {
    m_recent = {};
    ++m_changes;
    for (const auto& [name, loader] : m_builtIns)
        m_loaders[name] = loader;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (className.empty() || !loader) {
        log("NodeLoaderLibrary: refused a loader without %s", loader ? "a class name" : "a loader");
        return;
    }
    m_recent = {};
    ++m_changes;
    m_loaders[className] = loader;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, Factory factory) {
    if (className.empty() || !factory) {
        log("NodeLoaderLibrary: refused a loader without %s", factory ? "a class name" : "a loader");
        return;
    }
    m_recent = {};
    ++m_changes;
    // The new object's count is already 1; adopt takes that reference over, where a plain RefPtr
    // would raise it to 2 and leak the loader.
    m_loaders[className] = RefPtr<NodeLoader>::adopt(new FactoryLoader(std::move(factory), m_builtIns));
}

// The count rises even if the name was not registered. A removed built-in stays in m_builtIns, so
// factory nodes still find it and purge can restore it.
void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    m_recent = {};
    ++m_changes;
    m_loaders.erase(className);
}

void NodeLoaderLibrary::purge() {
    m_recent = {};
    // registerBuiltIns counts too, so a purge moves the count by two, say from 5 to 7; callers
    // should test for a difference, not a step.
    ++m_changes;
    m_loaders.clear();
    registerBuiltIns();
}

bool NodeLoaderLibrary::hasNodeLoader(const std::string& className) const {
    return m_loaders.count(className) != 0;
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    for (const Recent& recent : m_recent)
        if (recent.name && recent.name->size() == className.size() &&
            sameShortBytes(recent.name->data(), className.data(), className.size()))
            return recent.loader;
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) return nullptr;
    // Shifts the entries one place back to free the front: A, B, C, D becomes A, A, B, C and then,
    // with E stored, E, A, B, C. Copying from the back is needed because the ranges overlap.
    std::copy_backward(m_recent.begin(), m_recent.end() - 1, m_recent.end());
    // Points at the map's own key, not at className, which may die after the call; unordered_map
    // elements keep their address through a rehash.
    m_recent.front() = {&it->first, it->second.get()};
    return it->second.get();
}

NodeLoader* NodeLoaderLibrary::builtInLoaderFor(const Node* node) const {
    return loaderOfKind(m_builtIns, node);
}

Node* NodeLoaderLibrary::createNode(const std::string& className) const {
    NodeLoader* loader = getNodeLoader(className);
    if (!loader) {
        log("NodeLoaderLibrary: no loader for class %s", className.c_str());
        return nullptr;
    }
    // Keeps the loader alive if its createNode unregisters or replaces it.
    RefPtr<NodeLoader> hold(loader);
    Node* node = loader->createNode(nullptr, nullptr);
    if (!node) log("NodeLoaderLibrary: the loader of %s made no node", className.c_str());
    return node;
}

} // namespace engine
