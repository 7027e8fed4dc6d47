// Runs actions on nodes. Holds targets weakly (an action whose target is destroyed is dropped) and
// actions strongly. Actions added during a pass are first stepped in the next one. Paused targets keep
// their actions without stepping them.
// A target is held strongly while its actions step (an action may remove its own node). Removing an
// action stops it at once (a blink puts the visibility back), also from inside a step; one instance
// runs on one node at a time (a second add while it runs is logged and ignored). Targets are stepped
// in the order they first got an action, each target's actions in the order they were added.
#pragma once

#include "engine/Object.h"

#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager : public Object {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first action with the tag on the target.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    unsigned int numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Pauses every target that has running actions and returns them.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // One pass with dt already time-scaled.
    void update(float dt);

private:
    struct Impl;
    Impl* m_impl;
};

} // namespace engine
