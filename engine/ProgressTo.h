// Progress actions on a ProgressTimer: ProgressTo moves its percentage from where it stands when the
// action starts to a value; ProgressFromTo from one given value to another. A target that is not a
// progress timer only takes the time.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    void update(float progress) override;

protected:
    float m_fFrom = 0.0f;
    float m_fTo = 100.0f;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);

    void startWithTarget(Node* target) override;
};

} // namespace engine
