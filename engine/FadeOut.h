// Fades its node out: opacity from 255 to 0 over the duration. A node without opacity is left alone.
#pragma once

#include "engine/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    // A FadeIn of the same duration.
    FiniteTimeAction* reverse() const override;

protected:
    float opacityAt(float progress) const override;
};

} // namespace engine
