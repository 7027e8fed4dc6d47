#include "engine/NodeLoaderLibrary.h"

#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

namespace {
NodeLoaderLibrary* s_shared = nullptr;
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
    registerBuiltIns();
}

void NodeLoaderLibrary::registerBuiltIns() {
    m_loaders["Node"] = [] { return static_cast<Node*>(Node::create()); };
    m_loaders["Layer"] = [] { return static_cast<Node*>(Layer::create()); };
    m_loaders["LayerColor"] = [] { return static_cast<Node*>(LayerColor::create()); };
    m_loaders["Sprite"] = [] { return static_cast<Node*>(Sprite::create()); };
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, Factory factory) {
    if (className.empty() || !factory) return;
    m_loaders[className] = std::move(factory);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    m_loaders.erase(className);
}

void NodeLoaderLibrary::purge() {
    m_loaders.clear();
    registerBuiltIns();
}

bool NodeLoaderLibrary::hasNodeLoader(const std::string& className) const {
    return m_loaders.count(className) != 0;
}

Node* NodeLoaderLibrary::createNode(const std::string& className) const {
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) {
        log("NodeLoaderLibrary: no loader for class %s", className.c_str());
        return nullptr;
    }
    Node* node = it->second();
    if (!node) log("NodeLoaderLibrary: the loader of %s made no node", className.c_str());
    return node;
}

} // namespace engine
