// BuyActionPoint: a small modal buying panel, tagged 79799 on the popup layer.
//
// So far the panel's showing; its prices and purchase join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

class BuyActionPoint : public engine::Layer {
public:
    static constexpr int kTag = 79799;
    // Adds the panel to Global's popup layer; nothing without one.
    static void showPanel();
};
