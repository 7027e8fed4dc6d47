// LimitTimeFinish: the timed war's finish panel after a lost boss fight, with the damage dealt.
//
// So far the panel, what it was given (the result, the damage, the war id) and the way into the next
// fight: the 97001 reply enters the timed war again (type 17) when accepted, else shows the server's
// message. Its texts join this same class. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class LimitTimeFinish : public BaseView {
public:
    static LimitTimeFinish* create();
    void initWithData(engine::Dictionary* result, int damage, int warId);
    int getDamage() const { return m_damage; }
    int getWarId() const { return m_warId; }
    void onReceiveEnterBattle(engine::Object* reply);

private:
    engine::RefPtr<engine::Dictionary> m_pResult;
    int m_damage = 0;
    int m_warId = 0;
};
