// Runs an action a number of times in a row (n times, not 1 + n). Each loop restarts the action, so
// a relative action (move by) goes on from where the previous loop left the node.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    void advance(double elapsed) override;

private:
    void run(double now, bool finished);

    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times = 0;
    unsigned int m_loopsDone = 0;
    bool m_innerRunning = false;
};

} // namespace engine
