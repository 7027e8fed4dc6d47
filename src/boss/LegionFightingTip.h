// LegionFightingTip: the legion war's revive tip ("LegionFightingTip.ccbi"), the fortress map's child
// with tag 1002 while the player is dead: the seconds left ("CdTime") counting down once a second, the
// VIP-discounted fee of an immediate revive ("ReliveFee"), back to the city and revive.
//
// Rules:
// - The count passing 0, or an accepted revive (96012, its "ReliveFee" taken from the gold), ends the
//   dead state on the map (LegionFightingFortress::removeCountdown), which removes the tip. While the
//   revive is out the count stays at 0 and the tip stays; the first tick after a revive that did not
//   go through ends the dead state.
// - Revive with less gold than the discounted fee toasts "noenoughgold" and sends nothing; otherwise
//   one request at a time, and a refusal, its time-out or a revival that could not leave makes the
//   buttons usable again. Back to the city asks the map
//   to leave; after it the buttons do nothing.
// - The revive's reply is dropped when the tip goes (the map or the scene going).
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
} // namespace engine
class XButtonExt;

class LegionFightingTip : public BaseView {
public:
    static constexpr int kReviveRequest = 96012;
    static constexpr int kBackToCity = 1;
    static constexpr int kRevive = 2;

    static LegionFightingTip* create(int cityId, engine::Dictionary* data);
    bool initView(int cityId, engine::Dictionary* data);

    void setPanelInfo();
    void createBtn();
    void updateTime(float dt);
    void callFuncBtn(engine::Object* data);
    void NowResurrection(engine::Object* reply);

    int getSecondsLeft() const { return m_nSeconds; }
    int getFee() const { return m_nFee; }
    bool isBusy() const { return m_bBusy; }
    engine::LabelBMFont* getSecondsLabel() const { return m_pSeconds; }
    engine::LabelTTF* getFeeLabel() const { return m_pFeeLabel; }
    XButtonExt* getBackButton() const { return m_pBack; }
    XButtonExt* getReviveButton() const { return m_pRevive; }

private:
    void endDeadState();
    void onRefused(engine::Object* reply);

    engine::Node* m_pBackHolder = nullptr;
    engine::Node* m_pReviveHolder = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pFeeLabel = nullptr;
    engine::LabelBMFont* m_pSeconds = nullptr;
    XButtonExt* m_pBack = nullptr;
    XButtonExt* m_pRevive = nullptr;
    int m_nSeconds = 0;
    int m_nFee = 0;
    int m_nCityId = 0;
    bool m_bBusy = false;
};
