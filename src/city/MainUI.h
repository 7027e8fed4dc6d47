// MainUI: the city's main interface, the layer of buttons, counters and icons over the city map.
//
// The city scene makes one per city visit and publishes it in Global. It loads "MainUI.ccbi" (on a
// tablet from "CCB1024_768/"), finds the layout's nodes by tag and replaces most of them by buttons
// built in code, owns the top status bar (TopUI), shows the player's status values, ticks once a
// second on the shared timer (protection countdown, pacification icon, welfare checks) and follows
// the player's change events and the server pushes that concern it. Its entries open the battle
// modes, the quick menu, the target panel, the leaderboard, the VIP and currency panels, recharging,
// the lord's function dialog, chat and the buff list (MainUI_entries.cpp).
//
// Rules:
// - Every button takes the touch priority getBtnPriority() (Global::getMainUIPriority(), 50).
// - A layout node that is missing is logged and its step skipped; the layer is built all the same.
// - The buff list is held weakly: it may remove itself, and then reads as closed.
// - A node the entries remove while one of its own callbacks may be running is held until the
//   current frame ends.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <map>
#include <string>

namespace engine {
class Action;
class Animation;
class Array;
class Dictionary;
class Integer;
class LabelTTF;
class Sprite;
} // namespace engine
class BaoXiangIcon;
class BuffView;
class GainGround;
class PingLuanIcon;
class RequestDesk;
class TopUI;
class XCustomButton;
class ZoomEffectButton;

class MainUI : public engine::Layer {
public:
    // Tags of the main interface's own children and of the layout's nodes.
    static constexpr int kGameMenuIconTag = 10001;
    static constexpr int kAbilityUpgradeTag = 10002;
    static constexpr int kGuideCellTag = 201;
    static constexpr int kFunTipTopZ = 100;
    enum LayoutTag {
        kActionBox = 1,
        kSoldierBox = 2,
        kTargetHolder = 3,
        kTaskHolder = 4,
        kChatHolder = 6,
        kAttackPanel = 7,
        kFunctionPanel = 8,
        kEntryStrip = 11,
        kBossMarker = 15,
        kLegionBossMarker = 16,
        kTreasureMarker = 17,
        kFunTipMarker = 31,
        kIconRowMarker = 32,
    };

    static MainUI* create();
    ~MainUI() override;
    bool init() override;

    // --- building ------------------------------------------------------------------------------------
    void initLayer();
    void setInfo();
    void registeredEvent();
    // Moves node's children onto sprite, last child first.
    void replaceSprite(engine::Node* node, engine::Sprite* sprite);

    // --- status values (each takes the engine integer the change event carries) --------------------
    void setName(const char* name);
    void setLevel(engine::Object* level);
    void setGold(engine::Object* gold);
    void setCopper(engine::Object* copper);
    void setJianHun(engine::Object* soul);
    void setVip(engine::Object* vip);
    void setCamp(engine::Object* camp);
    void setBingShu(engine::Object* soldiers);
    void updataActionPoint(engine::Object* points);
    void updataFightPower(engine::Object* power);
    void setProtectEndTime(engine::Object* unused);
    // The last name and camp handed to the top bar.
    const std::string& getName() const { return m_name; }
    int getCamp() const { return m_camp; }

    // --- bus handlers ---------------------------------------------------------------------------------
    void refreshBuffList(engine::Object* push);
    void refrechGainGround(engine::Object* unused);
    void onEmbattledEnd(engine::Object* push);
    void updateTime(engine::Object* unused);

    // --- anchors for the guide, the building menus and the fly-to effects ---------------------------
    engine::Point getTaskBottmRightPoint() const;
    engine::Point getTaskBottmLeftPointAR() const;
    engine::Point getTaskBottmLeftPoint() const;
    engine::Point getCentreRight() const;
    engine::Point getUserIconPos() const;
    engine::Point getMenuGamePos() const;
    engine::Point getBaoXiangPos() const;
    engine::Point getactivity() const { return getBaoXiangPos(); }
    engine::Size getBoxSize() const;
    engine::Point getShoppingBtnPos() const;
    engine::Node* getUserHead() const;
    engine::LabelTTF* getCopperLabel() const;
    engine::LabelTTF* getGoldLabel() const;
    int getBtnPriority() const;
    void refreshGantanhao();
    // Called by the layer itself, the city scene and the target panel; they do nothing.
    void setNoReadNum() {}
    void glimAction() {}
    void setTargetSystemUnNum() {}
    // Nothing calls these two, and they do nothing.
    void showTargetSysIcon() {}
    void initialization() {}

    // --- entries (MainUI_entries.cpp) ---------------------------------------------------------------
    // Opens the battle entry tabs (view 349): the battle modes and the battle reports.
    void clickAttackHD(engine::Object* sender);
    void clickBuildHD(engine::Object* sender);
    void clickChatenter(engine::Object* sender);
    void toBuyActionPoint();
    void clickAddCraHD(engine::Object* sender);
    void openTargetSystem();
    void openGanmePanel(engine::Object* sender);
    void clickVipHD(engine::Object* sender);
    void clickHeadHD(engine::Object* sender);
    void otherMoney(engine::Object* sender);
    void clickChargeHD(engine::Object* sender);
    void initBuffBtn();
    void openBuffViewPanel();
    void closeBuffViewPanel();
    bool IsShowingBuffView() const;
    void functionTips(int mode);
    void toRefreshTarger(int state);
    void stopTargSysAction();
    void setCharPoint(engine::Object* value);

    // With a tip waiting: puts the function tip (tag -12345) into the popup layer and tells the panel
    // manager, which removes it when the next panel opens. Nothing without a popup layer.
    void callfunctionTips();
    // Whether a feature tip may be shown again: cleared by callfunctionTips, set when a tip closes.
    bool getCanShowFunTip() const { return m_bCanShowFunTip; }
    void setCanShowFunTip(bool can) { m_bCanShowFunTip = can; }

    // --- read by tests and by the entries' owners -----------------------------------------------------
    TopUI* getTopUI() const { return m_pTopUI; }
    engine::Node* getLayoutRoot() const { return m_pLayoutRoot; }
    engine::LabelTTF* getActionLabel() const { return m_pActionLabel; }
    engine::LabelTTF* getSoldierLabel() const { return m_pSoldierLabel; }
    XCustomButton* getBuffBtn() const { return m_pBuffBtn; }
    XCustomButton* getAttackBtn() const { return m_pAttackBtn; }
    XCustomButton* getQuickMenuBtn() const { return m_pQuickMenuBtn; }
    XCustomButton* getChatBtn() const { return m_pChatBtn; }
    XCustomButton* getBuyActionBtn() const { return m_pBuyActionBtn; }
    XCustomButton* getAddSoldierBtn() const { return m_pAddSoldierBtn; }
    XCustomButton* getTargetPlaceholderBtn() const { return m_pTargetPlaceholderBtn; }
    XCustomButton* getTaskPlaceholderBtn() const { return m_pTaskPlaceholderBtn; }
    ZoomEffectButton* getTaskIcon() const { return m_pTaskIcon; }
    ZoomEffectButton* getTargetSysBtn() const { return m_pTargetSysBtn.get(); }
    engine::Sprite* getChatSprite() const { return m_pChatSprite; }
    engine::Array* getChatFrames() const { return m_pChatFrames; }
    BuffView* getBuffView() const;
    GainGround* getGainGround() const { return m_pGainGround; }
    PingLuanIcon* getPingLuanIcon() const { return m_pPingLuanIcon; }
    BaoXiangIcon* getTreasureBox() const { return m_pTreasureBox; }
    int getFunTipMode() const { return m_nFunTipMode; }
    bool isFunTipFirst() const { return m_bFunTipFirst; }

private:
    // The zoom buttons hand their data object to their selector.
    void onTargetSysBtn(engine::Object*) { openTargetSystem(); }
    void onTaskIcon(engine::Object*) { openTaskPanel(); }
    // Layout steps of initLayer.
    void buildStatusBoxes(const engine::Size& win);
    XCustomButton* buildPlaceholderButton(int tag, const engine::Point& anchor, const engine::Point& pos,
                                          engine::SEL_CallFunc selector, engine::Point& remembered);
    XCustomButton* buildPanelButton(int tag, const engine::Point& anchor, const engine::Point& pos,
                                    const char* frame, engine::SEL_CallFuncO selector);
    void buildChatEntry(const engine::Size& win);
    void placeAwardPrompt(const engine::Size& win);
    void buildTreasureBox();
    void buildTaskIcon(const engine::Size& win);
    void buildEntryStrip(const engine::Size& win);
    // The layout node of a tag, or null (logged).
    engine::Node* layoutNode(int tag) const;
    float layoutY(int tag) const;
    XCustomButton* makeButton(const char* frame, engine::SEL_CallFunc selector, engine::SEL_CallFuncO sender,
                              int priority);

    // The top bar (MainUI_topUI.cpp).
    void initTopUI();
    int m_nTaskIconState = 0;
    TopUI* m_pTopUI = nullptr; // child
    bool m_bCanShowFunTip = false;
    XCustomButton* m_pQuickMenuBtn = nullptr; // nodes of the layer's tree
    ZoomEffectButton* m_pTaskIcon = nullptr;
    XCustomButton* m_pBuffBtn = nullptr;
    engine::Node* m_pBuffBtnHolder = nullptr;
    engine::WeakPtr<BuffView> m_pBuffView;
    engine::Node* m_pLayoutRoot = nullptr;
    engine::Node* m_pActionBox = nullptr;
    XCustomButton* m_pBuyActionBtn = nullptr;
    engine::LabelTTF* m_pSoldierLabel = nullptr;
    engine::Node* m_pSoldierBox = nullptr;
    XCustomButton* m_pAddSoldierBtn = nullptr;
    engine::LabelTTF* m_pActionLabel = nullptr;
    engine::Node* m_pChatNode = nullptr;
    XCustomButton* m_pChatBtn = nullptr;
    engine::Node* m_pAttackPanel = nullptr;
    XCustomButton* m_pAttackBtn = nullptr;
    engine::Node* m_pFunctionPanel = nullptr;
    XCustomButton* m_pTaskPlaceholderBtn = nullptr;
    XCustomButton* m_pTargetPlaceholderBtn = nullptr;
    engine::LabelTTF* m_pTargetPlaceholderLabel = nullptr;
    engine::Sprite* m_pChatSprite = nullptr; // one reference owned
    engine::RefPtr<engine::Array> m_pChatFrames;
    engine::RefPtr<engine::Animation> m_pChatAnimation;
    engine::Action* m_pChatAction = nullptr; // run by the chat sprite
    bool m_bFunTipFirst = true;
    int m_nGiftNum = 0;
    BaoXiangIcon* m_pTreasureBox = nullptr;
    engine::Point m_ptTargetPos;
    engine::Point m_ptTaskPos;
    engine::Sprite* m_pRoundPromptBox = nullptr;
    engine::Sprite* m_pTaskPromptBox = nullptr;
    engine::Sprite* m_pGetTaskSprite = nullptr;
    engine::Sprite* m_pTaskTextSprite = nullptr;
    XCustomButton* m_pWorldBossBtn = nullptr;
    XCustomButton* m_pLegionWarBtn = nullptr;
    XCustomButton* m_pLegionBossBtn = nullptr;
    GainGround* m_pGainGround = nullptr;
    PingLuanIcon* m_pPingLuanIcon = nullptr;
    engine::WeakPtr<ZoomEffectButton> m_pTargetSysBtn; // a child of the ability-upgrade sprite
    // The main interface's game-server requests (the treasure box), forgotten when it goes.
    engine::RefPtr<RequestDesk> m_pDesk;
    int m_nFunTipMode = 0;

    std::string m_name;
    int m_camp = 0;

    // --- task icon, treasure box, welfare entries and boss entries (MainUI_tasks.cpp) ---------------
public:
    static constexpr int kTreasureRequest = 23001;
    static constexpr int kBossRoomRequest = 96001;

    // The task panel (the task icon's and the hidden task button's action).
    void openTaskPanel(engine::Object* sender);
    void openTaskPanel() { openTaskPanel(nullptr); }
    void clicktaskHD(engine::Object* sender);
    // State 1 the task look, any other the reward look; the still form stops the animation.
    void removeNewTaskIcon(int state);
    void iconAction(int state);
    void StopTaskVissual(bool show, int state);
    bool endRecordMgr();
    int getTaskIconState() const { return m_nTaskIconState; }

    void UpdateGiftNum();
    void callTreasureChest(engine::Object* reply);
    int getGiftNum() const { return m_nGiftNum; }
    void initTreasureBox();
    void getChestMark(engine::Object* sender);
    // Push "109": {"body": {"GiftNum", "GiftInfo"}}.
    void getDictionaryVal(engine::Object* push);
    // sender: an engine integer, the tab of the activities hub (anything else asks for tab 0).
    void callFuncBackBox(engine::Object* sender);

    void showFuliPanel(engine::Object* sender);
    void closeFuliPanel(engine::Object* sender);
    void refrechFuli(engine::Object* sender);
    // The entry icon of that type glows (on) or stops; nothing without the entry row.
    void flashingGround(int type, bool on);
    bool isGroundFlashing(int type) const;

    void toWorldBossOpen(engine::Object* push);
    void toWorldBossClose(engine::Object* push);
    void resetWorldBossBtn(engine::Object* sender);
    void toTouchWorldBossBtn(engine::Object* sender);
    void toLegionBossOpen(engine::Object* push);
    void toLegionBossClose(engine::Object* push);
    void resetLegionBossBtn(engine::Object* sender);
    void starLegionWar(engine::Object* push);
    void endLegionWar(engine::Object* push);
    void createLegionWarBtn(bool show);

    void createWorldBossLogo();
    void onTouchWorldBossBtn(engine::Object* reply);
    void onEnterWorldBossRoom(engine::Object* reply);
    void toTouchLegionBossBtn(engine::Object* sender);
    void enterBattleCorpsScene(engine::Object* reply);
    void onGetCorpsinfo(engine::Object* reply);
    void ResponseLegionWar();

    engine::Sprite* getTaskPromptBox() const { return m_pTaskPromptBox; }
    engine::Sprite* getGetTaskSprite() const { return m_pGetTaskSprite; }
    engine::Sprite* getTaskTextSprite() const { return m_pTaskTextSprite; }
    engine::Sprite* getRoundPromptBox() const { return m_pRoundPromptBox; }
    XCustomButton* getWorldBossBtn() const { return m_pWorldBossBtn; }
    XCustomButton* getLegionBossBtn() const { return m_pLegionBossBtn; }
    XCustomButton* getLegionWarBtn() const { return m_pLegionWarBtn; }

private:
    void applyTaskLook(bool taskLook);
    // The sender selector, or the argument-less one when given.
    XCustomButton* createEntryButton(const char* frame, engine::SEL_CallFuncO selector,
                                     engine::SEL_CallFunc plain = nullptr);
    void enterBossRoom(engine::Object* reply, engine::SEL_CallFuncO next, engine::Dictionary* params);
    void startBossBattle(engine::Object* reply, int sceneType);
};
