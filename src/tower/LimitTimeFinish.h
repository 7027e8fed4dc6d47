// LimitTimeFinish: the timed war's finish panel after a lost boss fight ("battle/limit_time_finish.ccbi",
// laid over the battle): the damage dealt, the soldiers lost (the sum of the result's "Expend" values,
// 0 when any is missing) and the two ways on.
//
// Rules:
// - Continue sends 97001 {"WarId"} on the battle connection without a new login; accepted, the same war
//   starts again (type 17, "LimitTimeWarId" put into the reply's body); refused, the server's message
//   and the battle goes back to the city.
// - Back leaves the battle for the city.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class XButton;

class LimitTimeFinish : public BaseView {
public:
    static constexpr int kEnterRequest = 97001;

    static LimitTimeFinish* create();
    bool init() override;
    void initWithData(engine::Dictionary* result, int damage, int warId);
    void setHurt(int n);
    void setLostSoldier(int n);
    void onBtnContinue();
    void onReceiveEnterBattle(engine::Object* reply);
    void onBtnBackCity();

    int getDamage() const { return m_damage; }
    int getWarId() const { return m_warId; }
    engine::LabelTTF* getHurtLabel() const { return m_pLabelHurt; }
    engine::LabelTTF* getLostLabel() const { return m_pLabelLostSoldier; }

private:
    void onRefused(engine::Object* reply);

    engine::LabelTTF* m_pLabelStaticHurt = nullptr;
    engine::LabelTTF* m_pLabelHurt = nullptr;
    engine::LabelTTF* m_pLabelStaticLostSoldier = nullptr;
    engine::LabelTTF* m_pLabelLostSoldier = nullptr;
    engine::Node* m_pNodeContinue = nullptr;
    engine::Node* m_pNodeBackCity = nullptr;
    XButton* m_pContinue = nullptr;
    XButton* m_pBack = nullptr;
    engine::RefPtr<engine::Dictionary> m_pResult;
    int m_damage = 0;
    int m_lost = 0;
    int m_warId = 0;
};
