// How long a banner shows a text and how fast it scrolls: texts wider than the strip scroll right to
// left at 25 pixels a second (25 / the content scale factor in points); a text stays
// max(least, (width - strip) / speed + 2) seconds; and the walk over a banner's children. Main thread only
// (reads the director's scale).
#pragma once

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Node.h"

#include <algorithm>

namespace chatbanner {

inline float speed() {
    return 25.0f / engine::Director::sharedDirector()->getContentScaleFactor();
}

inline float showSeconds(float itemWidth, float stripWidth, float least) {
    return std::max(least, (itemWidth - stripWidth) / speed() + 2);
}

inline float scrollSeconds(float itemWidth) {
    return itemWidth / speed();
}

// Calls fn with each child node of parent (none for null), as the fades and stops of both banners do.
template <class Fn> void eachChild(engine::Node* parent, Fn fn) {
    engine::Array* children = parent ? parent->getChildren() : nullptr;
    if (!children) return;
    for (engine::Object* child : *children)
        if (auto* node = dynamic_cast<engine::Node*>(child)) fn(node);
}

} // namespace chatbanner
