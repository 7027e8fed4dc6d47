// GameMainMenuPanel: the in-city game menu (view 240), from which the volume panel is opened.
//
// So far only its creation, which the volume panel needs to open it again; its entries join this same
// class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class GameMainMenuPanel : public BaseView {
public:
    static constexpr unsigned int kViewId = 240;
    static GameMainMenuPanel* create();
};
