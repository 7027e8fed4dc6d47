// Runs an action a number of times in a row (n times, not 1 + n). Each loop restarts the action, so
// a relative action (move by) goes on from where the previous loop left the node.
#pragma once

#include "engine/CompositeAction.h"

namespace engine {

class Repeat : public CompositeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    void run(double now, bool finished) override;

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times = 0;
    unsigned int m_loopsDone = 0;
    bool m_innerRunning = false;
};

} // namespace engine
