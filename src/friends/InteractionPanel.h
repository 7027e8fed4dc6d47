// InteractionPanel: the friends' interaction panel.
//
// So far the panel that the city's feature tip opens, of a fixed size; its content joins this same
// class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class InteractionPanel : public BaseView {
public:
    static InteractionPanel* create();
    bool init() override;
};
