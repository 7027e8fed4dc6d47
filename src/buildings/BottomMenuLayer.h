// BottomMenuLayer: the city's bottom menu layer that Global keeps, shared by the hub, the main interface
// and the chat entry. Each puts its menu there under its own tag (the lord's menu 77, a building's menu
// 87, the lord's quick menu 67); a menu's presence is read by its tag, whoever added it, and a new menu
// clears the layer first. Without the layer nothing is there and nothing is cleared. Main thread only.
#pragma once

namespace engine {
class Layer;
}

class BottomMenuLayer {
public:
    static engine::Layer* layer();
    // Whether a menu of this tag is on the layer.
    static bool shows(int tag);
    // Every menu goes.
    static void clear();
    // Every menu goes when one of this tag is there.
    static void clearIfShowing(int tag);
};
