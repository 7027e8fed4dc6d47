// GeneralsRecruitedTip: the confirmation tip of one offer over the recruitment panel
// ("GeneralsRecruitedTip.ccbi"): the general's card, name and career, base values, aptitudes and
// skill, with the recruit button.
//
// - Locked offer: the button is off; "RecruitmentConditions". Tokens held below the price:
//   "ExchangeFiledByFamous". Either sends nothing.
// - 15136 {"PosId"} (+ "GuideProcessId" 1 during guide step 1). On "flag" 1 the shared token count
//   falls by the price, the result ("InviteType", "GeneralType", "GeneralId", "PosId") goes into the
//   tip's data and the panel is told; the button stays on while the tokens still cover the price.
//   A refusal shows its message; it, the time-out and a request that could not leave give the button
//   back and end the guide step.
// - A touch that begins or ends outside the frame (layout tag 1) closes the tip when it ends; a tip that
//   goes drops its pending reply.
// - During guide step 1 the guide masks and points at the button, or, on a locked offer, says so and
//   ends the step.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class GeneralsRecruited;
class XButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class GeneralsRecruitedTip : public BaseView {
public:
    // Targeted and swallowing one ahead of the panel grade (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kRecruitType = 15136;

    // The caller holds the one reference; data is the offer's copy with the shared "ItemInfos".
    GeneralsRecruitedTip(GeneralsRecruited* panel, engine::Dictionary* data);

    void callRecruitment();
    void getRecruitmentData(engine::Object* reply);
    // The recruitment ended without a success (refused, unanswered or not sent).
    void onRefused(engine::Object* reply);
    void onExit() override;
    // Guide step 1 only: the mask and pointer on an enabled button; a locked offer ends the step.
    void NewindexTask();

    XButton* getButton() const { return m_pButton; }
    engine::Node* getFrame() const { return m_pFrame; }
    engine::Dictionary* getData() const { return m_pData.get(); }
    int getHeld() const { return m_held; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getValue(int i) const { return m_pValues[i]; }
    engine::LabelTTF* getCareer() const { return m_pCareer; }
    engine::LabelTTF* getSkillName() const { return m_pSkillName; }
    engine::LabelTTF* getSkillDesc() const { return m_pSkillDesc; }

private:
    // The tip's layout, its offer's price and what the player holds of it.
    void initView();
    void initData();

    engine::WeakPtr<GeneralsRecruited> m_pPanel;
    engine::RefPtr<engine::Dictionary> m_pData;
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pCard = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pValues[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* m_pCareerIcon = nullptr;
    engine::LabelTTF* m_pCareer = nullptr;
    engine::LabelTTF* m_pCaptions[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* m_pAptitudes[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::LabelTTF* m_pSkillName = nullptr;
    engine::LabelTTF* m_pSkillDesc = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    XButton* m_pButton = nullptr;
    int m_type = 0;
    int m_costId = 0;
    int m_price = 0;
    int m_unlock = 0;
    int m_held = 0;
    int m_posId = 0;
    int m_itemId = 0;
};
