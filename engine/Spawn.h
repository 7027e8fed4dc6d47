// Runs its parts together; it lasts as long as the longest. Each part finishes (and stops) when its
// own duration has passed.
#pragma once

#include "engine/CompositeAction.h"

namespace engine {

class Spawn : public CompositeAction {
public:
    // A null-terminated list: Spawn::create(a, b, nullptr). Null when the list is empty.
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    void run(double now, bool finished) override;

private:
    std::vector<char> m_running; // per part: started and not finished (char: read every step)
};

} // namespace engine
