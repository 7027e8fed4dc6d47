// ArenaShop: the arena-coin shop (view 505, "arenashop") for the player's dan, opened from the arena
// panel.
//
// So far the page of a fixed size and the return road: BacktoArena closes it and opens a fresh arena
// panel. The goods join this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class ArenaShop : public BaseView {
public:
    static ArenaShop* create(int dan);
    void BacktoArena();
    int getDan() const { return m_dan; }

private:
    bool initView(int dan);

    int m_dan = 0;
};
