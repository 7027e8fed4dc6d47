// TopUI: the city's top status bar.
//
// So far only its badge helper, which the entry icons use: an exclamation-mark badge (tag 55) put on a
// node or taken off it. The bar itself joins this same class. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

class TopUI {
public:
    static constexpr int kBadgeTag = 55;
    // show: adds the badge at position (once); otherwise removes it when there is one.
    static void showGantanhao(engine::Node* node, const engine::Point& position, bool show);
};
