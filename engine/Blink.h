// Blinks its node a number of times over the duration, then puts its visibility back as it was when
// the action started (also when the action is stopped early).
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int blinks);
    bool initWithDuration(float duration, unsigned int blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    unsigned int m_nTimes = 1;
    bool m_bOriginalVisible = true;
};

} // namespace engine
