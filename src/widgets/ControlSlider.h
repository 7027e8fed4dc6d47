// ControlSlider: the engine's control slider dressed in the game's three slider pictures
// ("build/slider/sliderTrack.png", "sliderProgress.png", "sliderThumb.png" under the resource root).
// create() hands back the engine slider itself, anchored at (0.5, 1); initslider() builds the same and
// places it at the middle of this layer without adding it. Null when a picture is missing.
// Main thread only.
#pragma once

#include "engine/ControlSlider.h"
#include "engine/Layer.h"

class ControlSlider : public engine::Layer {
public:
    static engine::ControlSlider* create();
    engine::ControlSlider* initslider();

private:
    static engine::ControlSlider* makeSlider();
};
