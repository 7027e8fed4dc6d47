// ArenaRank: the arena ranking (view 506, "ArenaRank"), opened from the arena panel.
//
// So far the page of a fixed size with its refresh (counted) and the return road: BacktoArena closes
// it and opens a fresh arena panel. The ranking list joins this same class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class ArenaRank : public BaseView {
public:
    static ArenaRank* create(int kind);
    void refresh();
    void BacktoArena();
    int getKind() const { return m_kind; }
    int getRefreshes() const { return m_refreshes; }

private:
    bool initView(int kind);

    int m_kind = 0;
    int m_refreshes = 0;
};
