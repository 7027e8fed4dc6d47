/*
 * Starting sets both target pointers; stopping clears only the current one.
 */
#include "engine/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_pOriginalTarget = target;
    m_pTarget = target;
}

void Action::stop() {
    m_pTarget = nullptr;
}

} // namespace engine
