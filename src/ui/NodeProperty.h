// NodeProperty: the one form of a panel's node property: the getter and setter pair over the member
// that holds a node of the panel, and the layout rows that bind the node through that setter, so the
// accessors are the panel's way to its nodes from the layout on:
//
//     VELMO_NODE_PROPERTY(engine::Sprite, Avatar, m_pAvatar)  // getAvatar() const, setAvatar(node)
//     buildLayout(this, {"Cell", "Cell.ccbi", {node(this, &Cell::setAvatar, "0/0"),
//                                              label(this, &Cell::setName, "1", "nameKey", look)}});
//
// Rules:
// - A RefPtr member makes a counted property: the setter keeps a reference to the new node and drops the
//   one to the old node. A plain pointer member makes one whose setter only replaces the node. Setting
//   the node already held changes nothing either way.
// - Both accessors are virtual, as the panels' other accessors are.
// - A row through a setter binds as a member row does (ui/PanelLayout.h): the setter is given the node
//   at the path as its class, or null (the row logged) when the node is missing or of another class.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/PanelLayout.h"

#include <string>
#include <utility>

namespace nodeproperty {
template <class T> T* held(T* node) {
    return node;
}
template <class T> T* held(const engine::RefPtr<T>& node) {
    return node.get();
}
} // namespace nodeproperty

#define VELMO_NODE_PROPERTY(Type, Name, member)                                                              \
    virtual Type* get##Name() const {                                                                        \
        return nodeproperty::held(member);                                                                   \
    }                                                                                                        \
    virtual void set##Name(Type* node) {                                                                     \
        member = node;                                                                                       \
    }

// The node at path, handed to owner's setter.
template <class Owner, class T> PanelRow node(Owner* owner, void (Owner::*setter)(T*), std::string path) {
    PanelRow row;
    row.path = std::move(path);
    row.bind = [owner, setter](engine::Node* found) {
        T* typed = dynamic_cast<T*>(found);
        (owner->*setter)(typed);
        return typed != nullptr;
    };
    return row;
}

// The same for a label, styled and given its text as label() does.
template <class Owner>
PanelRow label(Owner* owner, void (Owner::*setter)(engine::LabelTTF*), std::string path,
               const char* textKey = nullptr, LabelLook look = {}) {
    PanelRow row = node(owner, setter, std::move(path));
    row.kind = PanelRow::Kind::Label;
    row.textKey = textKey;
    row.look = look;
    return row;
}
