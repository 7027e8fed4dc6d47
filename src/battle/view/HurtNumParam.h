// HurtNumParam: one number waiting over an army: its value, its kind (0 skill damage, 1 damage over time
// or returned, 2 normal damage, 3 healing) and whether it was a critical hit.
#pragma once

#include "engine/Object.h"

class HurtNumParam : public engine::Object {
public:
    static HurtNumParam* create(int value, int kind, bool critical);

    int getValue() const { return m_value; }
    int getKind() const { return m_kind; }
    bool isCritical() const { return m_critical; }

private:
    int m_value = 0;
    int m_kind = 0;
    bool m_critical = false;
};
