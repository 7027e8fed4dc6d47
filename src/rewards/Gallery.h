// Gallery: the gallery activity panel.
//
// So far the panel that the city's feature tip opens, of a fixed size; its content joins this same
// class. Main thread only.
#pragma once

#include "ui/BaseView.h"

class Gallery : public BaseView {
public:
    static Gallery* create();
    bool init() override;
};
