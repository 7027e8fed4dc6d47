// LegionController: the player's legion state.
//
// So far only the current (spendable) legion contribution. Reached as
// Singleton<LegionController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class LegionController : public Singleton<LegionController>, public engine::Object {
public:
    int getCurContribution() const { return m_curContribution; }
    void setCurContribution(int value) { m_curContribution = value; }

private:
    int m_curContribution = 0;
};
