#include "engine/Sequence.h"

#include "engine/Log.h"

#include <cstdarg>

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    std::vector<FiniteTimeAction*> actions;
    va_list args;
    va_start(args, first);
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*))
        actions.push_back(a);
    va_end(args);
    return create(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    std::vector<FiniteTimeAction*> actions;
    if (first) actions.push_back(first);
    if (second) actions.push_back(second);
    return create(actions);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    if (!s->initWithActions(actions)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    m_parts.clear();
    m_ends.clear();
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        m_parts.emplace_back(a);
        total += a->getDuration();
        m_ends.push_back(total);
    }
    if (m_parts.empty()) {
        log("Sequence: no actions");
        return false;
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_partRunning = false;
}

void Sequence::stop() {
    if (m_partRunning && m_current < m_parts.size()) m_parts[m_current]->stop();
    m_partRunning = false;
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    run(double(progress) * m_fDuration, progress >= 1);
}

void Sequence::advance(double elapsed) {
    run(elapsed, progressAt(elapsed) >= 1);
}

void Sequence::run(double now, bool finished) {
    while (m_current < m_parts.size()) {
        // A part may stop the whole action (a call-back stopping its node's actions): stop() clears
        // the target, and nothing further runs.
        FiniteTimeAction* part = m_parts[m_current].get();
        if (!m_partRunning) {
            m_partRunning = true;
            part->startWithTarget(m_pTarget);
            if (!m_pTarget) return;
        }
        const double end = m_ends[m_current];
        const double begin = end - part->getDuration();
        if (finished || now + kTimeEpsilon >= end) {
            part->update(1);
            if (!m_pTarget) return;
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
