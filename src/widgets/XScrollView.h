// XScrollView: the game's scroll view over the engine's.
//
// So far only what the text tip uses: made without a container, and the priority of its touch
// registration. The rest joins this same class. Main thread only.
#pragma once

#include "engine/ScrollView.h"

class XScrollView : public engine::ScrollView {
public:
    static XScrollView* create();
    // The priority of its touch registration (re-registers when registered).
    void setProiority(int priority) { setTouchPriority(priority); }
};
