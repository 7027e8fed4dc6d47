/*
 * Builds scroll views from layout entries. createNode makes the view, onHandleProperties applies
 * the view size, hands the node to LayerLoader for the shared keys, then sets direction, bounce
 * and touch priority, and parentForChildren redirects child entries into the view's container. A
 * node that is no ScrollView gets only the LayerLoader part.
 */
#include "engine/ScrollViewLoader.h"
#include "engine/Create.h"

#include "engine/LayoutProperties.h"
#include "engine/ScrollView.h"

#include <strings.h>

namespace engine {

namespace {
// One accepted direction, spelt as a number or as a word, with the value both stand for.
struct DirectionName {
    const char* number;
    const char* name;
    ScrollViewDirection direction;
};
constexpr DirectionName kDirections[] = {
    {"0", "horizontal", kScrollViewDirectionHorizontal},
    {"1", "vertical", kScrollViewDirectionVertical},
    {"2", "both", kScrollViewDirectionBoth},
    {"-1", "none", kScrollViewDirectionNone},
};
} // namespace

ScrollViewLoader* ScrollViewLoader::create() {
    return engine::create<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) {
    return ScrollView::create();
}

void ScrollViewLoader::onHandleProperties(Node* node, const LayoutProperties& p, LayoutReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view) {
        Size size;
        if (p.readSize(LayoutKey::ViewSize, size, true)) {
            // Zero sides pass; a size such as {-1,200} is warned about and the view keeps the size
            // it had.
            if (size.width >= 0 && size.height >= 0)
                view->setViewSize(size);
            else
                p.warn(LayoutKey::ViewSize, "has a negative side");
        }
    }
    LayerLoader::onHandleProperties(node, p, reader);
    if (!view) return;
    std::string direction;
    if (p.readString(LayoutKey::Direction, direction)) {
        bool known = false;
        for (const DirectionName& d : kDirections) {
            // Numbers must match exactly while words ignore case: "Both" and "2" are taken, "02"
            // is not. An unknown text leaves the direction alone, and the warning quotes at most
            // 64 characters of it.
            if (direction == d.number || strcasecmp(direction.c_str(), d.name) == 0) {
                view->setDirection(d.direction);
                known = true;
                break;
            }
        }
        if (!known)
            p.warn(LayoutKey::Direction, "is not 0, 1, 2, -1, horizontal, vertical, both or none (\"" +
                                             direction.substr(0, 64) + "\")");
    }
    bool bounce = true;
    // Set only when the key was read, so a missing key leaves the view's own setting.
    if (p.readBool(LayoutKey::Bounce, bounce)) view->setBounceable(bounce);
    int priority = 0;
    if (p.readInt(LayoutKey::Priority, priority)) view->setTouchPriority(priority);
}

Node* ScrollViewLoader::parentForChildren(Node* node) {
    auto* view = dynamic_cast<ScrollView*>(node);
    // Falls back to the node itself when it is no scroll view or has no container.
    return view && view->getContainer() ? view->getContainer() : node;
}

} // namespace engine
