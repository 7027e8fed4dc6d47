// What an owner implements to hear that a layout's tree is built and bound (engine/LayoutReader.h).
#pragma once

namespace engine {

class Node;
class NodeLoader;

class LayoutNodeLoaderListener {
public:
    virtual ~LayoutNodeLoaderListener() = default;
    // Once per read, after every member and selector of the layout was offered: the root and its loader.
    virtual void onNodeLoaded(Node* node, NodeLoader* nodeLoader) = 0;
};

} // namespace engine
