// MainUI: the city's main interface and status bar.
//
// So far only what the player state, Global and the panel manager call on it: the nickname and camp
// shown on the top bar, the flashing of the award icons, the touch priority of its buttons, the
// recharge shop entry, the new-function tip and the top bar's gold and copper labels and player head,
// where goods fly to (placed on the bar; their look joins with the bar). Each
// is recorded so that the interface, when it is built, shows it. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Dictionary;
class Integer;
class LabelTTF;
class Sprite;
} // namespace engine
class BaoXiangIcon;
class GainGround;
class XCustomButton;
class ZoomEffectButton;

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

private:
    std::string m_name;
    int m_camp = 0;
    int m_btnPriority = 0;
    int m_chargeRequests = 0;
    int m_otherMoneyRequests = 0;
    bool m_hasFunctionTip = false;
    engine::LabelTTF* m_pGoldLabel = nullptr; // children
    engine::LabelTTF* m_pCopperLabel = nullptr;
    engine::Sprite* m_pUserHead = nullptr;

    // --- task icon, treasure box, welfare entries and boss entries (MainUI_entries.cpp) -------------
public:
    static constexpr int kTaskViewId = 162;
    static constexpr int kActivitiesViewId = 330;
    static constexpr int kLegionWarViewId = 510;
    static constexpr int kTreasureRequest = 23001;
    static constexpr int kBossRoomRequest = 96001;
    static constexpr int kGuideCellTag = 201;

    // The layer's build of its entries: the treasure box (layout node 17 gives its y), the task icon
    // (node 32), the entry row in the given strip, and the bus subscriptions of the entries.
    void initTreasureBoxIcon();
    void initTaskIcon();
    void initGainGround(engine::Node* strip);
    void registeredEntryEvents();
    void removeEntryEvents();
    // The entries' state at the end of the build: the legion-war button for a player with a legion,
    // the boss entries already open, then registeredEntryEvents.
    void initEntriesState();

    void openTaskPanel(engine::Object* sender);
    void clicktaskHD(engine::Object* sender);
    // State 1 the task look, any other the reward look; the still form stops the animation.
    void removeNewTaskIcon(int state);
    void iconAction(int state);
    void StopTaskVissual(bool show, int state);
    bool endRecordMgr();
    int getTaskIconState() const { return m_nTaskIconState; }

    void initTreasureBox();
    void UpdateGiftNum();
    void getChestMark(engine::Object* sender);
    // Push "109": {"body": {"GiftNum", "GiftInfo"}}.
    void getDictionaryVal(engine::Object* push);
    // sender: an engine integer, the tab of the activities hub (anything else asks for tab 0).
    void callFuncBackBox(engine::Object* sender);
    void callTreasureChest(engine::Object* reply);
    int getGiftNum() const { return m_nGiftNum; }

    void showFuliPanel(engine::Object* sender);
    void closeFuliPanel(engine::Object* sender);
    void refrechFuli(engine::Object* sender);
    // The entry icon of that type glows (on) or stops; nothing without the entry row.
    void flashingGround(int type, bool on);
    bool isGroundFlashing(int type) const;

    void toWorldBossOpen(engine::Object* push);
    void toWorldBossClose(engine::Object* push);
    void resetWorldBossBtn(engine::Object* sender);
    void createWorldBossLogo();
    void toTouchWorldBossBtn(engine::Object* sender);
    void onTouchWorldBossBtn(engine::Object* reply);
    void onEnterWorldBossRoom(engine::Object* reply);
    void toLegionBossOpen(engine::Object* push);
    void toLegionBossClose(engine::Object* push);
    void resetLegionBossBtn(engine::Object* sender);
    void toTouchLegionBossBtn(engine::Object* sender);
    void enterBattleCorpsScene(engine::Object* reply);
    void onGetCorpsinfo(engine::Object* reply);
    void starLegionWar(engine::Object* push);
    void endLegionWar(engine::Object* push);
    void createLegionWarBtn(bool flag);
    void ResponseLegionWar();

    ZoomEffectButton* getTaskIcon() const { return m_pTaskIcon; }
    engine::Sprite* getTaskPromptBox() const { return m_pTaskPromptBox; }
    engine::Sprite* getGetTaskSprite() const { return m_pGetTaskSprite; }
    engine::Sprite* getTaskTextSprite() const { return m_pTaskTextSprite; }
    BaoXiangIcon* getTreasureBox() const { return m_pTreasureBox; }
    engine::Sprite* getRoundPromptBox() const { return m_pRoundPromptBox; }
    GainGround* getGainGround() const { return m_pGainGround; }
    XCustomButton* getWorldBossBtn() const { return m_pWorldBossBtn; }
    XCustomButton* getLegionBossBtn() const { return m_pLegionBossBtn; }
    XCustomButton* getLegionWarBtn() const { return m_pLegionWarBtn; }

private:
    void applyTaskLook(bool taskLook);
    // The y of layout node tag, when the layout has it (logged otherwise).
    bool layoutY(int tag, float& y) const;
    // The sender selector, or the argument-less one when given.
    XCustomButton* createEntryButton(const char* frame, engine::SEL_CallFuncO selector,
                                     engine::SEL_CallFunc plain = nullptr);
    void enterBossRoom(engine::Object* reply, engine::SEL_CallFuncO next, engine::Dictionary* params);
    void startBossBattle(engine::Object* reply, int sceneType);

    engine::Node* m_pLayoutRoot = nullptr; // child: root of "MainUI.ccbi" (the layer's own build)
    int m_nTaskIconState = 0;
    ZoomEffectButton* m_pTaskIcon = nullptr; // children
    engine::Sprite* m_pTaskPromptBox = nullptr;
    engine::Sprite* m_pGetTaskSprite = nullptr;
    engine::Sprite* m_pTaskTextSprite = nullptr;
    int m_nGiftNum = 0;
    BaoXiangIcon* m_pTreasureBox = nullptr;
    engine::Sprite* m_pRoundPromptBox = nullptr;
    GainGround* m_pGainGround = nullptr;
    XCustomButton* m_pWorldBossBtn = nullptr;
    XCustomButton* m_pLegionWarBtn = nullptr;
    XCustomButton* m_pLegionBossBtn = nullptr;
};
