// The tagged nodes of a layout, as the panels read them: a node the layout lacks (or of another class
// than the one asked for) is logged, naming what was read, and read as null, so that its step is
// skipped rather than used.
#pragma once

#include "engine/Log.h"
#include "engine/Node.h"

#include <initializer_list>
#include <string>
#include <utility>

// The child of parent with tag, as a T; null, logged with what (the layout or panel being read), when
// parent is null, has no such child, or the child is of another class.
template <class T = engine::Node> T* layoutChild(engine::Node* parent, int tag, const char* what) {
    engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
    auto* typed = dynamic_cast<T*>(node);
    if (!node)
        engine::log("%s: no node with tag %d", what, tag);
    else if (!typed)
        engine::log("%s: the node with tag %d is of another class", what, tag);
    return typed;
}

// A layout node that only marks a place, an area or a size draws nothing, yet every frame's visit
// touches it: once read, an empty one leaves the tree and its pointer is cleared. One that holds
// something stays, and so does its pointer.
inline void dropEmptyMarker(engine::Node*& marker) {
    if (!marker || marker->getChildrenCount() > 0) return;
    marker->removeFromParentAndCleanup(true);
    marker = nullptr;
}

// A member a layout file assigns by name (a layer's onAssignCCBMemberVariable): slot takes node as a T,
// null when it is of another class; true when bound.
template <class T> bool bindMember(T*& slot, engine::Node* node) {
    slot = dynamic_cast<T*>(node);
    return slot != nullptr;
}

// The same for a layer whose members of one class are named in a table: the member called name takes
// node; false when no member has that name.
template <class T>
bool bindNamed(const char* name, engine::Node* node,
               std::initializer_list<std::pair<const char*, T**>> members) {
    const std::string wanted(name ? name : "");
    for (const auto& [member, slot] : members)
        if (wanted == member) return bindMember(*slot, node);
    return false;
}
