// TrainingPanel: the training ground (view 170 "trainTitle", and the second tab of the generals window
// 553): the player's generals in a horizontal list (three in view), the selected general's portrait,
// name, stars, level and experience, the running training's countdown and gain, the rapid-training
// price and cooldown; training, cancelling, rapid training, clearing the cooldown and buying queues.
//
// Rules:
// - Loading (ShowfreshInfo): 15092 with the spinner up until any reply or the request's time-out. Only a
//   flag-1 reply changes anything; a refusal says nothing. Every information reply rebuilds the records
//   (its own copies, never the roster), sets the list's row count and reloads it; the page's selected
//   row is clamped to the list and written into Global's shared slot: the general shown is the one the
//   buttons, the prompts and the one-second refresh act on, whatever another page left in the slot.
// - Order: formation (1,000,000) + assisting (100,000) + 1,000 x quality + level, descending.
// - Prices: training copper = TrainCost of the mansion row x the longest training in minutes;
//   rapid training gold for "RapidPractiseTime" seconds (kind 4), or "RapidCost" Mcoin or Scoin
//   ("RapidCostType" 1 gold, 4 Mcoin, 8 Scoin); clearing the cooldown gold for the seconds left; a
//   queue the VIP-discounted "AddQueCost". A shortage prompts and sends nothing.
// - The five actions (15090, 15091, 15093, 15094 with "IsSpeed", 15099) change records, counters and
//   currencies only on a flag-1 reply; a refusal toasts the server's message. The free-training count
//   rises on an accepted cancel, falls on an accepted training, and rises with a bought queue. While one
//   is out the screen takes no touch (no tab, no close). A rapid training's texts read the general it was
//   sent for; the training-maximum check of its buttons reads the general shown.
// - Timers: the display refresh (1 s on the scheduler; 0.1 s after a cancel) asks 15092 once when a
//   training ends or each full 600 s since its start; the cooldown (TimerManager) counts down and asks
//   15094 one tick after showing zero. These queries go beside the actions (a confirmation made while one
//   is out still leaves) and say nothing of a refusal; one unanswered or not sent lets its timer run
//   and ask again. Both timers stop when the panel leaves the stage or goes.
// - As the generals window's page (under a tab window) it keeps its replies when the window shows
//   another tab: a late accepted action still writes its copper, gold and counters, a late load still
//   rebuilds the records; a hidden page points the guide at nothing.
// - Destruction asks the hub for the fighting power (13014) and resets Global's selected slot.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;
class KWProgressBar;
class TrGeneral;
class XButton;
class XCustomButton;
class ZZ_TableView;

class TrainingPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoType = 15092;
    static constexpr int kTrainType = 15090;
    static constexpr int kCancelType = 15091;
    static constexpr int kRapidType = 15093;
    static constexpr int kCooldownType = 15094;
    static constexpr int kBuyQueueType = 15099;
    static constexpr int kGainPeriod = 600;
    // The layout's name label and the other labels it styles.
    static constexpr int kNameTag = 3;
    static constexpr int kLabelCount = 11;

    static TrainingPanel* create(long buildingId, long generalId);
    ~TrainingPanel() override;
    void onExit() override;
    // A tab window's leave: the page keeps its replies. The panel of its own (view 170) forgets them
    // as any panel does when it closes.
    void close() override;

    // Loads the training information (15092); the argument is not used.
    void ShowfreshInfo(int unused);
    // The same as the general window's tab callback.
    void ShowfreshInfo(engine::Object*) { ShowfreshInfo(0); }
    void coolingTime(engine::Object* reply);
    void getPractiseInfo(engine::Object* reply);
    void onInfoRefused(engine::Object* reply);
    // A timer's query that ended unanswered or did not leave: its timer runs again.
    void onDisplayQueryLapsed(engine::Object* reply);
    void onCooldownQueryLapsed(engine::Object* reply);
    // A rapid training that ended unanswered or did not leave: its button as the state has it.
    void onRapidLapsed(engine::Object* reply);

    // The list and the general area.
    void saveGeneralInfos(engine::Array* generals);
    static bool orderWithTrain(GeneralModel* a, GeneralModel* b);
    static int sortKeyOf(GeneralModel* general);
    void showView();
    void refresh();
    void showGeneralInfo(int index);
    void CurrencyType();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Timers.
    void updateInfo(float dt);
    void coldTimeUpdate(engine::Object* sender);
    void suddenBtnState(float dt);

    // The actions.
    void buttonCallBack();
    void trainGeneral();
    void practiseGeneral(engine::Object* reply);
    void cancelGeneralTrain();
    void cancelTrain(engine::Object* reply);
    void suddenTrain();
    void suddenTraining(engine::Object* reply);
    void clickButton();
    void speedTime();
    void speedUpPractise(engine::Object* reply);
    void clickBuyqueque();
    void sendMsgBuyQue();
    void getMsgQue(engine::Object* reply);
    // The rapid training's copper prompt for 30 minutes (nothing calls it).
    void suddenCallBack();

    // The task guide's steps, while it leads to this tab ("markflag" 101, "tabtag" 2): after each
    // information reply the first quality-5 general past the first row is selected and the pointer goes
    // to the rapid-training button; the train button takes the task hand off and clears the guided task;
    // the generals window's close takes the guide's marks and the hub's menus away.
    static bool guideLeadsHere();
    void pointStartBtn();
    void removeHandUpdate();
    void closeTrainingPanel();
    // After an accepted rapid training: the mask opens over the generals window's close button and the
    // pointer goes to it.
    void pointCloseButton();

    // Prices.
    int trainCopperCost() const;
    // The experience a running training has gained by the last time stamp: TrainExp x 10 a period.
    int gainedExp(const GeneralModel* general) const;
    int rapidGoldCost() const;
    int cooldownGoldCost() const;
    int queueGoldCost() const;

    GeneralModel* getModelByGeneralId(int id) const;
    GeneralModel* selectedModel() const;

    long getBuildingId() const { return m_buildingId; }
    long getGeneralId() const { return m_generalId; }
    engine::Array* getGenerals() const { return m_pGenerals.get(); }
    int getSelectedIndex() const { return m_selectedIndex; }
    int getTrainingCount() const { return m_trainingCount; }
    int getCdValue() const { return m_cdValue; }
    int getRapidLeft() const { return m_rapidLeft; }
    int getTrainQueNum() const { return m_trainQueNum; }
    int getAddQueCost() const { return m_addQueCost; }
    int getLevelsGained() const { return m_levelsGained; }
    int getRefreshes() const { return m_refreshes; }
    XButton* getTrainButton() const { return m_pTrainButton; }
    XButton* getRapidButton() const { return m_pRapidButton; }
    XCustomButton* getClearButton() const { return m_pClearButton; }
    XCustomButton* getQueueButton() const { return m_pQueueButton; }
    KWProgressBar* getExpBar() const { return m_pExpBar; }
    ZZ_TableView* getTable() const { return m_pTable; }
    const std::vector<engine::RefPtr<TrGeneral>>& getCells() const { return m_cells; }
    engine::LabelTTF* labelAt(int tag) const;
    engine::Sprite* getWorkIcon() const { return m_pWorkIcon; }

private:
    bool initView(long buildingId, long generalId);
    void readConfig();
    void makeControls();
    void applyCooldown();
    void styleRapidLine();
    void disableAtTrainingMax();
    void setCooldownLabel();
    bool sendInfo(engine::SEL_CallFuncO handler, int type);
    void setLabel(int tag, const std::string& text);
    // The label of tag in colour at the style's size of that name (0: its own size, below 0: the style's
    // default label size).
    void restyle(int tag, int colour, int size);

    long m_buildingId = 0;
    long m_generalId = 0;
    int m_rapidCost = 0;
    int m_rapidCostType = 0;
    int m_maxPractiseMinutes = 0;
    int m_maxPractiseHours = 0;
    int m_rapidPractiseTime = 0;
    int m_practiseTime = 0;
    int m_trainingCount = 0;
    int m_isOverFlow = 0;
    int m_cdValue = 0;
    int m_rapidLeft = 0;
    int m_maxRapidCount = 0;
    int m_timeStamp = 0;
    int m_trainQueNum = 0;
    int m_maxTrainQueNum = 0;
    int m_addQueCost = 0;
    int m_selectedIndex = 0;
    int m_levelsGained = 0;
    int m_refreshes = 0;
    bool m_animateExp = false;
    bool m_cooldownRegistered = false;
    engine::RefPtr<engine::Array> m_pGenerals;
    std::vector<engine::RefPtr<TrGeneral>> m_cells; // every cell made, in order
    engine::Point m_nameLabelPos;
    int m_afterNameX = 0;
    int m_listSlot = 0; // the width of one of the list's three visible places
    engine::Size m_currencyIconSize;

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLabels[kLabelCount] = {};
    engine::Sprite* m_pStars = nullptr;
    engine::Node* m_pAfterName = nullptr;
    engine::LabelBMFont* m_pLevel = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pBarPlace = nullptr;
    engine::Node* m_pTrainPlace = nullptr;
    engine::Node* m_pRapidPlace = nullptr;
    engine::Node* m_pClearPlace = nullptr;
    engine::Sprite* m_pCurrencyIcon = nullptr;
    engine::Sprite* m_pAdvanceIcon = nullptr;
    engine::Sprite* m_pWorkIcon = nullptr;
    engine::Node* m_pQueuePlace = nullptr;
    XButton* m_pTrainButton = nullptr;
    XButton* m_pRapidButton = nullptr;
    XCustomButton* m_pClearButton = nullptr;
    XCustomButton* m_pQueueButton = nullptr;
    KWProgressBar* m_pExpBar = nullptr;
    ZZ_TableView* m_pTable = nullptr;
};
