// Base of the eased actions: runs an inner action over the same duration with its progress reshaped.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action, float rate);

    ActionInterval* getInnerAction() const { return m_inner.get(); }
    float getRate() const { return m_fRate; }
    void setRate(float rate) { m_fRate = rate; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    // The inner action's progress for this action's progress.
    virtual float ease(float progress) const { return progress; }

    RefPtr<ActionInterval> m_inner;
    float m_fRate = 1;
};

} // namespace engine
