// Base of the actions that run other actions (Sequence, Spawn, Repeat). A step and an update both come
// down to run(time from the start, whether the whole is finished), so that a composite splits its time
// in one place, exactly, whether it is stepped by the clock or updated by an outer composite.
#pragma once

#include "engine/ActionInterval.h"

#include <cstdarg>
#include <vector>

namespace engine {

class CompositeAction : public ActionInterval {
public:
    void update(float progress) override;

protected:
    void advance(double elapsed) override;
    // Runs the parts up to now (seconds from the start); finished when the whole has reached its end.
    virtual void run(double now, bool finished) = 0;

    // Keeps the non-null actions as the parts; false (logged under the kind's name) when none is left.
    bool setParts(const std::vector<FiniteTimeAction*>& actions, const char* kind);
    // The actions of a null-terminated argument list, or of a pair (nulls dropped).
    static std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list rest);
    static std::vector<FiniteTimeAction*> collectPair(FiniteTimeAction* first, FiniteTimeAction* second);
    std::vector<RefPtr<FiniteTimeAction>> m_parts;
};

} // namespace engine
