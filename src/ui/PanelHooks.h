// PanelHooks: what the panel manager and the panel frame ask of the city hub and the guide, which sit
// above the ui layer. Start-up installs the game's answers (installGameHooks); until then each question
// goes nowhere (the object point answers the node's own position). Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}
class BaseView;

struct PanelHooks {
    // The city hub: clear the selected building's bottom menu; show its tool bar again.
    void (*removeAllButtomMenuItem)() = nullptr;
    void (*showSelectedBuildToolBar)() = nullptr;
    // The city hub: put the role menu back after a prompt about workers.
    void (*showRoleButtomMenuItem)() = nullptr;
    // The task guide: drop its tab marker; refresh after one of its panels closed.
    void (*removeTableTag)() = nullptr;
    void (*removeAndUpdate)() = nullptr;
    // The guide: the node's position accumulated through its parents up to and including top.
    engine::Point (*getObjPoint)(engine::Node* node, engine::Node* top) = nullptr;
    // The guide: mask all of the screen but the rectangle (world point, size) and point at it.
    void (*createClipNewindexCell)(const engine::Point& point, const engine::Size& size, int kind, int tipId,
                                   int layout) = nullptr;

    // The shops: the two pages of the resource purchase tabs, the super shop's props (kind 3) and the
    // resource purchase, each new with the caller holding its one reference, and their reload selectors.
    struct ShopPage {
        BaseView* view = nullptr;
        engine::SEL_CallFuncO refresh = nullptr;
    };
    bool (*makeResourcePurchasePages)(ShopPage& props, ShopPage& resources) = nullptr;

    static void install(const PanelHooks& hooks);
    static const PanelHooks& get();
};
