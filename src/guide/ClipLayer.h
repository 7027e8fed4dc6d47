// ClipLayer: the guide's highlight window: a mask over the screen with a hole of a size centred on a
// point (world space), touches inside the hole reaching what lies below.
//
// Rules:
// - create puts it on Global's guide layer under the guide mask's tag (999), replacing an earlier one;
//   without a guide layer nothing is shown and null comes back. The parent argument is not read.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

class ClipLayer : public engine::Layer {
public:
    static ClipLayer* create(const engine::Point& point, const engine::Size& size, engine::Object* parent);
    bool initWithHole(const engine::Point& point, const engine::Size& size);
    const engine::Rect& getHole() const { return m_hole; }

private:
    engine::Rect m_hole;
};
