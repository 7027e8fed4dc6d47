// Starts slowly: progress^rate.
#pragma once

#include "engine/ActionEase.h"

namespace engine {

// A rate above 1 gives the slow start; 1 leaves progress linear.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float progress) const override;
};

} // namespace engine
