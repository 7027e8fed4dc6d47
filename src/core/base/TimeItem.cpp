#include "core/base/TimeItem.h"

TimeItem* TimeItem::create(engine::Object* target, engine::SEL_CallFuncO selector) {
    auto* item = new TimeItem(target, selector);
    item->autorelease();
    return item;
}

bool TimeItem::matches(engine::Object* target, engine::SEL_CallFuncO selector) const {
    // A dead target's address may belong to a new object by now: only live targets match.
    return target && m_callback.target() == target && m_callback.selector() == selector;
}

bool TimeItem::fire() const {
    if (m_bRemoved) return false;
    return m_callback.invoke(static_cast<engine::Object*>(nullptr));
}
