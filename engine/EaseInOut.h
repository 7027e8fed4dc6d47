// Slow at both ends: the first half eases in at the rate, the second half mirrors it.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;
};

} // namespace engine
