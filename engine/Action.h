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

    // For the action manager, of kinds that may rest (mayRest()): while the clock handed back has not
    // reached until, a step of dt only adds dt to that clock (positive dt only), draws nothing and
    // calls nothing, so the manager may do just that. No clock when the next step must run.
    // What it hands back holds until the action is next stepped, updated, started or stopped, and, when
    // it names a stamp, while that stamp still reads stampAt (a change made from outside, such as a
    // frame added to a running animation, moves it), so the manager asks once after each step.
    struct Rest {
        double* clock = nullptr;
        double until = 0;
        const unsigned int* stamp = nullptr;
        unsigned int stampAt = 0;
    };
    virtual Rest rest() { return {}; }
    bool mayRest() const { return m_bMayRest; }
    // A delay: its steps only take time until its end.
    bool onlyWaits() const { return m_bOnlyWaits; }

    Node* getTarget() const { return m_pTarget; }
    Node* getOriginalTarget() const { return m_pOriginalTarget; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    Node* m_pTarget = nullptr; // not retained: the manager holds the target weakly
    Node* m_pOriginalTarget = nullptr;
    int m_nTag = kInvalidTag;
    bool m_bMayRest = false;
    bool m_bOnlyWaits = false;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float d) {
        m_fDuration = d;
        ++m_uDurationSets;
    }
    // A new auto-released action that undoes this one, or null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float m_fDuration = 0;
    unsigned int m_uDurationSets = 0; // a stamp for rests that read the duration
};

} // namespace engine
