// The layout reader's loaders: a factory per class name that makes the node a layout entry names.
//
// Built-in: "Node", "Layer", "LayerColor", "Sprite". Game code registers its own classes (a factory
// that returns a new, initialised, auto-released node, or null). Registering a name again replaces
// its factory; purge() drops the registered ones and keeps the built-ins.
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Node;

class NodeLoaderLibrary : public Object {
public:
    using Factory = std::function<Node*()>;

    static NodeLoaderLibrary* sharedNodeLoaderLibrary();
    static void resetShared();

    void registerNodeLoader(const std::string& className, Factory factory);
    void unregisterNodeLoader(const std::string& className);
    void purge();
    bool hasNodeLoader(const std::string& className) const;
    // A new auto-released node of the class; null (logged) for an unknown class or a failed factory.
    Node* createNode(const std::string& className) const;

private:
    NodeLoaderLibrary();
    void registerBuiltIns();

    std::map<std::string, Factory> m_loaders;
};

} // namespace engine
