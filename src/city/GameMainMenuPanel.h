// GameMainMenuPanel: the in-city game menu (view 240), from which the volume panel is opened.
//
// So far only its creation and its opening, which the volume panel asks for when it closes (through
// core/views/GameMenuHook.h); its entries join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class GameMainMenuPanel : public BaseView {
public:
    static constexpr unsigned int kViewId = 240;
    static GameMainMenuPanel* create();
    // Opens the menu as its panel, titled from the language table.
    static void open();
};
