/*
 * Styles labels and binds layout nodes to members by name; the first entry with a matching name
 * decides the result.
 */
#include "tower/TowerLayout.h"

#include "engine/LabelTTF.h"
#include "ui/base/SystemStyle.h"

#include <cstring>

namespace TowerLayout {

void style(engine::LabelTTF* label, int size, int colour) {
    if (!label) return;
    // The leading colons reach the global style(), which this function's own name hides here.
    SystemStyle* s = ::style();
    label->setFontName(SystemStyle::kDefFontName);
    if (size > 0) label->setFontSize(static_cast<float>(s->getFontSizeOf(size)));
    s->setColor(label, colour);
}

bool assign(const char* name, engine::Node* node, std::initializer_list<NamedMember> members) {
    if (!name) return false;
    for (const NamedMember& m : members)
        if (std::strcmp(m.name, name) == 0) return m.take(node);
    return false;
}

} // namespace TowerLayout
