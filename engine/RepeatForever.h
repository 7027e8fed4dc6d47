// Runs an action again and again; the time a step overshoots the end of a loop carries into the next.
// It never finishes on its own.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    // Loops restarted within one step at most; a huge step on a tiny loop does not spin.
    static constexpr int kMaxLoopsPerStep = 1000;

    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    ActionInterval* getInnerAction() const { return m_inner.get(); }
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Rests while the loop it runs does.
    Rest rest() override;

private:
    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
