// Runs its parts one after another. A part's start state is taken when it is reached; a step that
// crosses a boundary finishes the part and starts the next with the time left over, so call-backs
// fire in the step that crosses them and the whole takes the sum of the durations.
#pragma once

#include "engine/CompositeAction.h"

namespace engine {

class Sequence : public CompositeAction {
public:
    // A null-terminated list: Sequence::create(a, b, c, nullptr). Null when the list is empty.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    Sequence() { m_bMayRest = true; }
    void startWithTarget(Node* target) override;
    void stop() override;
    // Rests while the part it is in only waits (a delay), until just short of that part's end.
    Rest rest() override;

protected:
    void run(double now, bool finished) override;

private:
    std::vector<double> m_ends; // time at which each part ends, from the start of the sequence
    std::size_t m_current = 0;
    bool m_partRunning = false;
    // Where the delay it is in ends, less a margin; -1 when its part is no delay (see run).
    double m_restUntil = -1;
    void noteRest();
    void runParts(double now, bool finished);
};

} // namespace engine
