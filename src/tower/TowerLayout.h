// TowerLayout: what the tower's layouts with named members share: the look of a label by the style
// sheet (the default face, the device size of a nominal size, a colour id) and the binding of a named
// member to the node the layout reader hands over (a node of another class binds nothing).
// Main thread only.
#pragma once

#include <functional>
#include <initializer_list>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

namespace TowerLayout {
// size 0 keeps the label's size.
void style(engine::LabelTTF* label, int size, int colour);

struct NamedMember {
    const char* name;
    std::function<bool(engine::Node*)> take;
};
template <class T> NamedMember member(const char* name, T*& slot) {
    return {name, [&slot](engine::Node* node) {
                slot = dynamic_cast<T*>(node);
                return slot != nullptr;
            }};
}
// Whether one of members took node under name.
bool assign(const char* name, engine::Node* node, std::initializer_list<NamedMember> members);
} // namespace TowerLayout
