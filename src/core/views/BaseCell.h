// BaseCell: the plain layer that several list cells derive from. Its background hook answers null here;
// cells that have a background override it.
#pragma once

#include "engine/Layer.h"

class BaseCell : public engine::Layer {
public:
    virtual engine::Node* getCellBg() { return nullptr; }
};
