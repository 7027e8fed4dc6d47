// DialogLayer: the touch-blocking backdrop of a framed dialog (DlgImple): it claims, swallowing, every
// touch that begins inside its box, at the menu priority of grade 1 taken when it registers.
// Main thread only.
#pragma once

#include "engine/Layer.h"

class DialogLayer : public engine::Layer {
public:
    static DialogLayer* create();
    bool init() override;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
