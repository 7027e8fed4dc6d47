/*
 * Fills a number's fields once at creation; the class has no setters to change them.
 */
#include "battle/view/HurtNumParam.h"

#include "engine/Create.h"

HurtNumParam* HurtNumParam::create(int value, int kind, bool critical) {
    auto* p = engine::create<HurtNumParam>();
    p->m_value = value;
    p->m_kind = kind;
    p->m_critical = critical;
    return p;
}
