// Fades its node out: opacity from 255 to 0 over the duration. A node without opacity is left alone.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void update(float progress) override;
    // A FadeIn of the same duration.
    FiniteTimeAction* reverse() const override;
};

} // namespace engine
