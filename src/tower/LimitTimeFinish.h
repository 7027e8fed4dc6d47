// LimitTimeFinish: the timed war's finish panel after a lost boss fight, with the damage dealt.
//
// So far the panel and what it was given (the result, the damage, the war id); its texts and the way
// back join this same class. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class LimitTimeFinish : public BaseView {
public:
    static LimitTimeFinish* create();
    void initWithData(engine::Dictionary* result, int damage, int warId);
    int getDamage() const { return m_damage; }
    int getWarId() const { return m_warId; }

private:
    engine::RefPtr<engine::Dictionary> m_pResult;
    int m_damage = 0;
    int m_warId = 0;
};
