// The layout reader's loaders: a node loader (engine/NodeLoader.h) per class name, making the node a
// layout entry names and applying its keys.
//
// Built-in: "Node", "Layer", "LayerColor", "Sprite", "LabelTTF", "LabelBMFont", "Scale9Sprite", "Menu",
// "MenuItemImage", "ControlButton", "ScrollView", "ParticleSystemQuad". Game code registers its own
// classes, either with a loader object (retained; usually deriving from the loader of its base class) or
// with a factory that returns a new, initialised, auto-released node, or null; a factory's node takes the
// keys of the built-in loader of its kind (the nearest of Scale9Sprite, LabelTTF, Sprite, LabelBMFont,
// LayerColor, ControlButton, ScrollView, Menu, Layer, MenuItemImage for any image or sprite item,
// ParticleSystemQuad, Node) and puts its children where that loader does. Registering a name again replaces
// its loader; purge() drops the registered ones and puts the built-ins back. Main thread only.
#pragma once

#include "engine/NodeLoader.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace engine {

class Node;

class NodeLoaderLibrary : public Object {
public:
    using Factory = std::function<Node*()>;

    static NodeLoaderLibrary* sharedNodeLoaderLibrary();
    static void resetShared();

    // An empty name or a null loader or factory is refused (logged).
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void registerNodeLoader(const std::string& className, Factory factory);
    void unregisterNodeLoader(const std::string& className);
    void purge();
    bool hasNodeLoader(const std::string& className) const;
    // Null for an unknown class.
    NodeLoader* getNodeLoader(const std::string& className) const;
    // Counts the changes of the registered loaders (register, unregister, purge): a caller that keeps
    // the loader of a class asks again only once this moved.
    uint64_t getChangeCount() const { return m_changes; }
    // The built-in loader whose class is the nearest base of node's (never null).
    NodeLoader* builtInLoaderFor(const Node* node) const;
    // A new auto-released node of the class; null (logged) for an unknown class or a failed loader.
    Node* createNode(const std::string& className) const;

private:
    NodeLoaderLibrary();
    void registerBuiltIns();

    // Looked up once for every entry a layout builds.
    std::unordered_map<std::string, RefPtr<NodeLoader>> m_loaders;
    // The classes found last, newest first, compared before hashing (a layout names a few classes over
    // and over); emptied by every change of m_loaders, whose keys they point to.
    struct Recent {
        const std::string* name = nullptr;
        NodeLoader* loader = nullptr;
    };
    mutable std::array<Recent, 4> m_recent;
    uint64_t m_changes = 0;
    // Kept apart from the registered ones, which game code may replace.
    std::map<std::string, RefPtr<NodeLoader>> m_builtIns;
};

} // namespace engine
