/*
 * Plays parts in order against a table of end times built once in initWithActions. Each run call
 * lets runParts finish, start and advance parts up to the given time, then noteRest works out how
 * long the current part merely waits, which rest reports. m_current and m_partRunning carry the
 * position between steps, and startWithTarget resets them for a new run.
 */
#include "engine/Sequence.h"

#include "engine/Create.h"
#include <algorithm>

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    std::vector<FiniteTimeAction*> actions = collect(first, rest);
    va_end(rest);
    return create(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(collectPair(first, second));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Sequence>(&Sequence::initWithActions, actions);
}

// m_ends runs parallel to m_parts and is summed in double, so that rounding does not build up over
// many parts. Durations 1 and 2 give ends 1 and 3. When setParts refuses the list, m_ends stays
// empty.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    m_ends.clear();
    if (!setParts(actions, "Sequence")) return false;
    double total = 0;
    m_ends.reserve(m_parts.size());
    for (const auto& part : m_parts) {
        total += part->getDuration();
        m_ends.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    m_current = 0;
    m_partRunning = false;
    m_restUntil = -1;
}

// Only a part that was started and has not finished is stopped.
void Sequence::stop() {
    if (m_partRunning && m_current < m_parts.size()) m_parts[m_current]->stop();
    m_partRunning = false;
    m_restUntil = -1;
    CompositeAction::stop();
}

Action::Rest Sequence::rest() {
    if (m_restUntil < 0 || m_firstTick || !m_pTarget) return {};
    return {&m_elapsed, m_restUntil};
}

// Runs after runParts, since the step may have changed the part or stopped the action. The limit
// stays two epsilons short of the part's end, so that the step finishing the part is not rested
// through.
void Sequence::noteRest() {
    m_restUntil = -1;
    if (!m_pTarget || !m_partRunning || m_current >= m_parts.size() || !m_parts[m_current]->onlyWaits())
        return;
    // Short of the whole's end too, taken as the float progress sees it.
    m_restUntil =
        std::max(-1.0, std::min(m_ends[m_current], double(m_fDuration) * (1 - 1e-6)) - 2 * kTimeEpsilon);
}

void Sequence::run(double now, bool finished) {
    runParts(now, finished);
    noteRest();
}

void Sequence::runParts(double now, bool finished) {
    while (m_current < m_parts.size()) {
        // A part may stop the whole action (a call-back stopping its node's actions): stop() clears
        // the target, and nothing further runs.
        FiniteTimeAction* part = m_parts[m_current].get();
        // The flag is set before the part starts, so a stop() made from inside that start also
        // stops the part.
        if (!m_partRunning) {
            m_partRunning = true;
            part->startWithTarget(m_pTarget);
            if (!m_pTarget) return;
        }
        const double end = m_ends[m_current];
        const double begin = end - part->getDuration();
        // With ends 1 and 3, a step to 1.5 finishes the first part, then starts the second and
        // gives it (1.5 - 1) / 2 = 0.25. A part of no duration reached here ends at once, so the
        // division below never meets zero. When finished is set, every remaining part is started,
        // completed and stopped in turn.
        if (finished || now + kTimeEpsilon >= end) {
            part->update(1);
            if (!m_pTarget) return;
            // Cleared before the part stops, so a stop() of the sequence from within does not stop
            // it twice.
            m_partRunning = false;
            part->stop();
            if (!m_pTarget) return;
            ++m_current;
            continue;
        }
        part->update(static_cast<float>((now - begin) / part->getDuration()));
        break;
    }
}

} // namespace engine
