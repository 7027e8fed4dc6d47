// Ends slowly: progress^(1/rate).
#pragma once

#include "engine/ActionEase.h"

namespace engine {

// A rate above 1 gives the slow end; 1 leaves progress linear.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;
};

} // namespace engine
