// sealedNewBook: the sealed skill-book panel (view 183, "sealedPanelTile").
//
// So far the panel itself, framed at its size; the books and sealing join this same class. Main
// thread only.
#pragma once

#include "ui/BaseView.h"

class sealedNewBook : public BaseView {
public:
    static constexpr int kViewId = 183;

    // The caller holds the one reference.
    sealedNewBook();
};
