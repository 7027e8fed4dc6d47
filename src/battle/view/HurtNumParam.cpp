#include "battle/view/HurtNumParam.h"

HurtNumParam* HurtNumParam::create(int value, int kind, bool critical) {
    auto* p = new HurtNumParam();
    p->m_value = value;
    p->m_kind = kind;
    p->m_critical = critical;
    p->autorelease();
    return p;
}
