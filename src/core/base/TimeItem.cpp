#include "core/base/TimeItem.h"

#include "engine/Create.h"

TimeItem* TimeItem::create(engine::Object* target, engine::SEL_CallFuncO selector) {
    return engine::create<TimeItem>(target, selector);
}

bool TimeItem::matches(engine::Object* target, engine::SEL_CallFuncO selector) const {
    // A dead target's address may belong to a new object by now: only live targets match.
    return target && m_callback.target() == target && m_callback.selector() == selector;
}

bool TimeItem::fire() const {
    if (m_bRemoved) return false;
    return m_callback.invoke(static_cast<engine::Object*>(nullptr));
}
