// Fades its node in: opacity from 0 to 255 over the duration. A node without opacity is left alone.
#pragma once

#include "engine/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    // A FadeOut of the same duration.
    FiniteTimeAction* reverse() const override;

protected:
    float opacityAt(float progress) const override;
};

} // namespace engine
