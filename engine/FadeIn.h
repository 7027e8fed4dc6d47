// Fades its node in: opacity from 0 to 255 over the duration. A node without opacity is left alone.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    void update(float progress) override;
    // A FadeOut of the same duration.
    FiniteTimeAction* reverse() const override;
};

} // namespace engine
