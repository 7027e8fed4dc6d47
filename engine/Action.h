// Actions: stepped deterministically by the ActionManager from Director::step.
//
// Timing: the start state is taken when the action starts (at run, or when reached in a sequence).
// The first step only starts the clock (progress 0, no time used); later steps add dt;
// progress = min(1, elapsed / duration); duration 0 completes at the first step.
#pragma once

#include "engine/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kInvalidTag = -1;

    virtual bool isDone() const { return true; }
    // Called when the action begins on a target; takes the start state.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // One pass: dt since the previous pass (0 on the first one).
    virtual void step(float dt) {}
    // Progress in [0, 1].
    virtual void update(float progress) {}

    Node* getTarget() const { return m_pTarget; }
    Node* getOriginalTarget() const { return m_pOriginalTarget; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    Node* m_pTarget = nullptr; // not retained: the manager holds the target weakly
    Node* m_pOriginalTarget = nullptr;
    int m_nTag = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float d) { m_fDuration = d; }
    // A new auto-released action that undoes this one, or null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float m_fDuration = 0;
};

} // namespace engine
