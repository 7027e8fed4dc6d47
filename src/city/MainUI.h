// MainUI: the city's main interface and status bar.
//
// So far only what the player state, Global and the panel manager call on it: the nickname and camp
// shown on the top bar, the flashing of the award icons, the touch priority of its buttons, the
// recharge shop entry, the new-function tip and the top bar's gold and copper labels and player head,
// where goods fly to (placed on the bar; their look joins with the bar). Each
// is recorded so that the interface, when it is built, shows it. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <map>
#include <string>

namespace engine {
class Integer;
class LabelTTF;
class Sprite;
} // namespace engine

class MainUI : public engine::Layer {
public:
    static MainUI* create();
    bool init() override;

    engine::LabelTTF* getGoldLabel() const { return m_pGoldLabel; }
    engine::LabelTTF* getCopperLabel() const { return m_pCopperLabel; }
    engine::Sprite* getUserHead() const { return m_pUserHead; }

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
    // Whether the player has a new-function tip waiting (set by the feature that unlocks it).
    void setHasFunctionTip(bool pending) { m_hasFunctionTip = pending; }
    // With a tip waiting: puts the function tip (tag -12345) into the popup layer and tells the panel
    // manager, which removes it when the next panel opens. Nothing without a popup layer.
    void callfunctionTips();
    int getOtherMoneyRequests() const { return m_otherMoneyRequests; }

    // City start: the refresh calls the city scene makes once its layers stand (MainUI_cityStart.cpp),
    // each recorded until the interface's entries join.
    void glimAction();
    // The task icon's state: 2 a finished mission waits, 1 otherwise.
    void iconAction(int state);
    void StopTaskVissual(bool stop, int missionFinish);
    void openTargetSystem();
    int getGlimCount() const { return m_glimCount; }
    int getTaskIconState() const { return m_taskIconState; }
    int getTaskVisualStops() const { return m_taskVisualStops; }
    int getTargetSystemOpens() const { return m_targetSystemOpens; }

private:
    // City start (MainUI_cityStart.cpp).
    int m_glimCount = 0;
    int m_taskIconState = 0;
    int m_taskVisualStops = 0;
    int m_targetSystemOpens = 0;

    std::string m_name;
    int m_camp = 0;
    std::map<int, bool> m_flashing;
    int m_btnPriority = 0;
    int m_chargeRequests = 0;
    int m_otherMoneyRequests = 0;
    bool m_hasFunctionTip = false;
    engine::LabelTTF* m_pGoldLabel = nullptr; // children
    engine::LabelTTF* m_pCopperLabel = nullptr;
    engine::Sprite* m_pUserHead = nullptr;
};
