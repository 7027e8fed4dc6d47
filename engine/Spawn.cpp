/*
 * Runs several actions side by side on one clock. Initialisation stores the parts, sizes one
 * running flag per part and takes the longest duration as its own. Starting raises each flag, and
 * run() and stop() lower them, so a part that has already finished is neither updated nor stopped
 * again.
 */
#include "engine/Spawn.h"

#include "engine/Create.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    std::vector<FiniteTimeAction*> actions = collect(first, rest);
    va_end(rest);
    return create(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(collectPair(first, second));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Spawn>(&Spawn::initWithActions, actions);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (!setParts(actions, "Spawn")) {
        m_running.clear();
        return false;
    }
    float longest = 0;
    for (const auto& part : m_parts)
        longest = std::max(longest, part->getDuration());
    // Flags and parts are indexed together, so both vectors must keep the same length.
    m_running.assign(m_parts.size(), 0);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        m_running[i] = 1;
        m_parts[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_running[i]) continue;
        // Lowered before the call, so a stop() that re-enters from the part skips it.
        m_running[i] = 0;
        m_parts[i]->stop();
    }
    CompositeAction::stop();
}

void Spawn::run(double now, bool finished) {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_running[i]) continue;
        FiniteTimeAction* part = m_parts[i].get();
        const double d = part->getDuration();
        // With parts of 1 and 3 seconds at now = 1.5, the first gets 1.0 and stops, while the
        // second gets 0.5. Testing d <= 0 first keeps a zero duration away from the division.
        const bool done = finished || d <= 0 || now + kTimeEpsilon >= d;
        part->update(done ? 1.0f : static_cast<float>(now / d));
        if (!m_pTarget) return; // stopped from inside a part
        if (done) {
            m_running[i] = 0;
            part->stop();
            if (!m_pTarget) return;
        }
    }
}

} // namespace engine
