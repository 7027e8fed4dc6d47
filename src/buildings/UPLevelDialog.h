// UPLevelDialog: the lord's function dialog, put on the bottom menu layer under tag 67.
//
// So far the dialog layer itself; its functions join this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

class UPLevelDialog : public engine::Layer {
public:
    static constexpr int kTag = 67;
    // The caller holds the one reference.
    UPLevelDialog();
};
