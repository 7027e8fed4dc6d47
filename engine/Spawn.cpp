#include "engine/Spawn.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    std::vector<FiniteTimeAction*> actions;
    va_list args;
    va_start(args, first);
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*))
        actions.push_back(a);
    va_end(args);
    return create(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    std::vector<FiniteTimeAction*> actions;
    if (first) actions.push_back(first);
    if (second) actions.push_back(second);
    return create(actions);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    if (!s->initWithActions(actions)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    m_parts.clear();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        m_parts.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    if (m_parts.empty()) {
        log("Spawn: no actions");
        return false;
    }
    m_running.assign(m_parts.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        m_running[i] = true;
        m_parts[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_running[i]) continue;
        m_running[i] = false;
        m_parts[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    run(double(progress) * m_fDuration, progress >= 1);
}

void Spawn::advance(double elapsed) {
    run(elapsed, progressAt(elapsed) >= 1);
}

void Spawn::run(double now, bool finished) {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_running[i]) continue;
        FiniteTimeAction* part = m_parts[i].get();
        const double d = part->getDuration();
        const bool done = finished || d <= 0 || now + kTimeEpsilon >= d;
        part->update(done ? 1.0f : static_cast<float>(now / d));
        if (!m_pTarget) return; // stopped from inside a part
        if (done) {
            m_running[i] = false;
            part->stop();
            if (!m_pTarget) return;
        }
    }
}

} // namespace engine
