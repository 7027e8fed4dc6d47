// TopUI: the city's top status bar.
//
// So far only its two helpers, which the main interface's entries use: an exclamation-mark badge
// (tag 55) put on a node or taken off it, and the scale of a node to narrow windows, which the bar's
// blocks decide through their total width (0 until the bar is built). The bar itself joins this same
// class. Main thread only.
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
    // When the blocks are at least as wide as the window: the style sheet's global scale on each axis.
    static void setGlobalScaleByCCNode(engine::Node* node);
    static int getModuleWidth() { return m_nTotalModuleWidth; }

private:
    static int m_nTotalModuleWidth;
};
