/*
 * Drives a composite's parts: a step in elapsed seconds and an update in progress both become a
 * call of run(), and the collect helpers feed setParts().
 */
#include "engine/CompositeAction.h"

#include "engine/Log.h"

namespace engine {

void CompositeAction::update(float progress) {
    // Progress becomes seconds again: 0.25 of a 4 s duration runs the parts up to 1 s.
    run(double(progress) * m_fDuration, progress >= 1);
}

void CompositeAction::advance(double elapsed) {
    run(elapsed, progressAt(elapsed) >= 1);
}

// Replaces the earlier parts; when it returns false, m_parts is empty.
bool CompositeAction::setParts(const std::vector<FiniteTimeAction*>& actions, const char* kind) {
    m_parts.clear();
    m_parts.reserve(actions.size());
    for (FiniteTimeAction* a : actions)
        if (a) m_parts.emplace_back(a);
    if (m_parts.empty()) log("%s: no actions", kind);
    return !m_parts.empty();
}

std::vector<FiniteTimeAction*> CompositeAction::collect(FiniteTimeAction* first, va_list rest) {
    std::vector<FiniteTimeAction*> actions;
    actions.reserve(8); // one allocation for the lists timelines are written with
    // The list must end in a null pointer; va_start and va_end are the caller's.
    for (FiniteTimeAction* a = first; a; a = va_arg(rest, FiniteTimeAction*))
        actions.push_back(a);
    return actions;
}

std::vector<FiniteTimeAction*> CompositeAction::collectPair(FiniteTimeAction* first,
                                                            FiniteTimeAction* second) {
    std::vector<FiniteTimeAction*> actions;
    actions.reserve(2);
    if (first) actions.push_back(first);
    if (second) actions.push_back(second);
    return actions;
}

} // namespace engine
