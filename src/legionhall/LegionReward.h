// LegionReward: one page of the legion task window (view 167): kind 1 procurement (goods the legion
// asks for, handed in row by row, 24025, and the reward collected once all are in, 24026), kind 2 patrol
// (the legion's progress against three targets, each grade's reward taken once, 24026). Both count down
// to the server's reset and ask again (24024) when it comes; a list that then ends without a success
// runs the countdown on as CountdownAsk says. Rows are LegionStoreConfig records shown by
// LegionRewardCell.
//
// Rules:
// - Procurement: a row's hand-in is at most what is missing, lowered to what the player holds of a
//   currency (JCoin, copper, Mcoin, Scoin; any other currency 0) or an item; a larger quantity is
//   refused on the page. An accepted hand-in takes the server's "RealNum" off the player: currencies
//   through their setters, items through the bag.
// - The collect button is on only when every row is complete and the reward is not taken; it reads
//   "haveGetReward" once taken, "taskgetaward" otherwise (again after the reset's reload); the legion
//   controller's procurement flags follow it.
// - Patrol rows: 1 taken, 2 target ahead, 3 can be taken (progress equal to a target counts as reached).
//   A reward that would raise JCoin or copper past its limit is refused before anything is sent.
// - Gained rewards: equipment recorded unless mailed, currencies added; one toast a reply.
// - A hand-in or a patrol reward acts on the row it was sent for, whichever row is chosen meanwhile.
// - The page keeps its replies when the window shows its other tab: a late hand-in, collection or patrol
//   reward still writes what it took or gave. Off the stage the list it asks for after it shows no
//   spinner and leaves the top layer alone; the window's tab asks again when it shows the page.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "legionhall/CountdownAsk.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionStoreConfig;
class XButton;
class XCustomButton;
class ZZ_TableView;

class LegionReward : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTaskType = 24024;
    static constexpr int kOfferType = 24025;
    static constexpr int kAwardType = 24026;
    static constexpr int kTipTag = 999;
    static constexpr int kCellTag = 101;

    static LegionReward* create(int kind);
    using BaseView::init;
    bool init(int kind);
    void onExit() override;

    void refresh(engine::Object* = nullptr);
    void closeGview();
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    void helpMess();
    void taskgetaward();
    void TouchCellCallBack(engine::Object* row);
    void onPanelCBEnterUse(engine::Object* quantity);
    void onPanelCBCancelUse(engine::Object*) {}
    void refreshTime(float dt);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Applies gained rewards (24026 "RewardInfo") to the player and toasts once.
    void updateHaverst(engine::Array* rewards);

    int getKind() const { return m_kind; }
    engine::Array* getRows() const { return m_pRows.get(); }
    engine::Array* getRewards() const { return m_pRewards.get(); }
    int getHandInMaximum() const { return m_handInMaximum; }
    int getTarget(int grade) const { return m_targets[grade - 1]; }
    int getProgress() const { return m_progress; }
    int getCurrentTarget() const { return m_currentTarget; }
    const std::string& getGradeKey() const { return m_gradeKey; }
    XButton* getCollectButton() const { return m_pCollect; }
    ZZ_TableView* getTable() const { return m_pTable; }
    bool isCounting() const { return m_bCounting; }
    engine::LabelTTF* getGradeLabel() const { return m_pGrade; }
    // A reward slot's (0 or 1) name and count.
    engine::LabelTTF* getSlotName(int i) const { return i == 0 || i == 1 ? m_slotParts[i].name : nullptr; }
    engine::LabelTTF* getSlotCount(int i) const { return i == 0 || i == 1 ? m_slotParts[i].count : nullptr; }
    // The reply readers (public for the fuzz targets, as the other panels' are).
    void getLegionRewardData(engine::Object* reply);
    // A list that ended without a success (see CountdownAsk).
    void onListFailed(engine::Object* reply);
    void offerCallBack(engine::Object* reply);
    void giveAwardCallBack(engine::Object* reply);
    void XungiveAwardCallBack(engine::Object* reply);

private:
    void initTabelView();
    void showBtnStare(int taken);
    void startCountdown(int seconds);
    // Sends 24024 (see refresh), with or without the spinner.
    void askList(bool spinner);
    // After an action's reply: the list again (refresh); off the stage without the spinner and leaving
    // the top layer alone, so that the rows and the legion controller's flags follow.
    void refreshAfterReply();
    void stopTimer();
    void removeTip();
    struct RewardSlot {
        engine::Sprite* frame = nullptr;
        engine::Node* iconWidth = nullptr;
        engine::Sprite* icon = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::LabelTTF* count = nullptr;
    };
    void updateRightAward(int index, const RewardSlot& slot);

    int m_kind = 1;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pRest = nullptr;
    engine::LabelTTF* m_pCaption3 = nullptr;
    engine::LabelTTF* m_pCaption4 = nullptr;
    engine::Node* m_pSlots[2] = {};
    RewardSlot m_slotParts[2];
    engine::Node* m_pCollectPlace = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pPatrol = nullptr;
    engine::Sprite* m_pPost = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::LabelTTF* m_pRichHolder = nullptr;
    engine::Node* m_pRich = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
    engine::RefPtr<engine::Array> m_pRewards;
    engine::Size m_frameSize;
    int m_richSize = 15;
    long long m_deadline = 0;
    engine::WeakPtr<LegionStoreConfig> m_pChosen;
    int m_handInMaximum = 0;
    int m_targets[3] = {};
    int m_progress = 0;
    int m_currentTarget = 0;
    std::string m_gradeKey;
    XCustomButton* m_pHelp = nullptr;
    XButton* m_pCollect = nullptr;
    bool m_bCounting = false;
    CountdownAsk m_ask;
};
