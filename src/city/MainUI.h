// MainUI: the city's main interface and status bar.
//
// So far only what the player state, Global and the panel manager call on it: the nickname and camp
// shown on the top bar, the flashing of the award icons, the touch priority of its buttons, the
// recharge shop entry, the feature tip and the top bar (TopUI) with the gold and copper labels and
// player head that goods fly to. Each is recorded so that the interface, when it is built, shows it.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <map>
#include <string>

namespace engine {
class Integer;
class LabelTTF;
class Sprite;
} // namespace engine
class TopUI;

class MainUI : public engine::Layer {
public:
    static MainUI* create();
    bool init() override;

    void setName(const char* name);
    const std::string& getName() const { return m_name; }
    // camp: an engine integer (1 to 3).
    void setCamp(engine::Integer* camp);
    int getCamp() const { return m_camp; }
    // Makes award icon number icon flash (on) or stop.
    void flashingGround(int icon, bool on);
    bool isGroundFlashing(int icon) const;
    int getBtnPriority() const { return m_btnPriority; }
    void setBtnPriority(int priority) { m_btnPriority = priority; }
    // Opens the recharge shop, or with Global's HideRecharge switch on, the "stopRecharge" tip instead.
    void clickChargeHD(engine::Object* sender);
    int getChargeRequests() const { return m_chargeRequests; }
    void otherMoney(engine::Object* sender);
    int getOtherMoneyRequests() const { return m_otherMoneyRequests; }

    // --- top bar (TopUI; MainUI_topUI.cpp) ---------------------------------------------------------
    // The status bar, put on the interface by init. The gold label, copper label and head button that
    // goods fly to are the bar's nodes (null when the bar lacks them; the head frame without a head
    // button).
    TopUI* getTopUI() const { return m_pTopUI; }
    engine::LabelTTF* getGoldLabel() const;
    engine::LabelTTF* getCopperLabel() const;
    engine::Node* getUserHead() const;
    // The head button's entry: the player information.
    void clickHeadHD(engine::Object* sender);

    // --- feature tip (FunctionTip; MainUI_functionTip.cpp) -----------------------------------------
    // With a tip announced (Global::getTipsId above 0) and a popup layer: asks the server which tip to
    // show through a FunctionTip (tag -12345 on the popup layer) and tells the panel manager, which
    // removes it when the next panel opens.
    void callfunctionTips();
    // Whether a feature tip may be shown again: cleared by callfunctionTips, set when a tip closes.
    bool getCanShowFunTip() const { return m_bCanShowFunTip; }
    void setCanShowFunTip(bool can) { m_bCanShowFunTip = can; }

    // --- task icon and treasure box entries, as the feature tip calls them (MainUI_tipEntries.cpp;
    // counted until those entries join) ---
    void clicktaskHD(engine::Object* sender);
    void callFuncBackBox(engine::Object* object);
    int getTaskPanelRequests() const { return m_taskPanelRequests; }
    int getTreasureBoxRequests() const { return m_treasureBoxRequests; }

private:
    std::string m_name;
    int m_camp = 0;
    std::map<int, bool> m_flashing;
    int m_btnPriority = 0;
    int m_chargeRequests = 0;
    int m_otherMoneyRequests = 0;
    // --- top bar (MainUI_topUI.cpp) ---
    void initTopUI();
    TopUI* m_pTopUI = nullptr; // child
    // --- feature tip (MainUI_functionTip.cpp) ---
    bool m_bCanShowFunTip = true;
    // --- task icon and treasure box entries (MainUI_tipEntries.cpp) ---
    int m_taskPanelRequests = 0;
    int m_treasureBoxRequests = 0;
};
