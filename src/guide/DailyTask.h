// DailyTask: the daily-task panel (view 169): the daily tasks three to a row and the three activity
// chests for 5, 10 and 15 tasks done.
//
// - refresh asks for the list (22102). A flag-1 reply: "DN" sets the chests' counts (min(DN, 5),
//   min(DN, 10), min(DN, 15)); "MLS" is numbered 1..N in the reply's order and padded with fillers
//   (position -1) to a multiple of 3; "AMLS" keys "5", "10" and "15" are the chests (any other key is
//   skipped, logged). A refusal shows the server's message and changes nothing.
// - A touch on a task or a chest opens its tip (DailyTaskTip); the tip's button jumps (state 2, the
//   table in DailyTask_jumps.cpp) or claims (state 3, 22003). A claimed task or chest goes to state 4;
//   its rewards are credited each through its own kind (TaskAwards); the daily counts go down by one.
// - The selection (row and task number) survives a reload.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class DailyTasksCell;
class TaskModel;
class XCustomButton;
class ZZ_TableView;

class DailyTask : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kDailyListRequest = 22102;
    static constexpr int kClaimRequest = 22003;
    static constexpr int kRowsInView = 3;
    static constexpr int kTipTag = 1690;

    DailyTask();
    static DailyTask* create();
    bool init() override;
    void refresh();

    void OpenAward1() { openChest(1); }
    void OpenAward2() { openChest(2); }
    void OpenAward3() { openChest(3); }
    void createTip(int chest, int count, TaskModel* record);
    void GetRewardCellCallBack(engine::Object* record);
    void TouchCellCallBack(engine::Object* record);
    void TouchBtnCallBack(engine::Object* record);
    void gotoTaskfindView(int mid);
    void showEffect(int threshold, int state);
    void getRestCanRunCircle();
    // The number of claimable records (tasks and chests).
    int claimableCount() const;

    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;

    engine::Dictionary* getTasks() const { return m_pTaskDic.get(); }
    engine::Dictionary* getChests() const { return m_pAwardDic.get(); }
    int getChestCount(int chest) const { return m_nChestNum[chest]; }
    engine::LabelTTF* getChestCountLabel(int chest) const { return m_pChestCount[chest]; }
    engine::Sprite* getChestEffect(int chest) const { return m_pChestEffect[chest]; }
    ZZ_TableView* getTable() const { return m_pTableView; }
    int getSelectRow() const { return m_nSelectRow; }
    int getSelectTask() const { return m_nSelectTask; }
    DailyTasksCell* getRowCell(int row) const;

    // The replies: the list (22102), a task's claim and a chest's claim (22003).
    void getDailyTaskData(engine::Object* reply);
    void getTaskAwardCallBack(engine::Object* reply);
    void getProgressCallBack(engine::Object* reply);

private:
    // The task or chest a claim's reply is for: it rides with the claim.
    static TaskModel* claimedRecord(engine::Object* reply);
    // The bag (13061) after a claim that gave equipment, beside whatever is under way.
    void askBag();
    void onBag(engine::Object* reply);
    void onResetShopDic(engine::Dictionary* tasks);
    void updateCell();
    void setIsunselect(int);
    void openChest(int chest);
    void countDown();
    void openTip(engine::Node* tip);

    engine::Node* m_pListFrame = nullptr;
    engine::Node* m_pChestAnchor[3] = {};
    engine::LabelTTF* m_pChestTitle[3] = {};
    engine::LabelTTF* m_pChestCount[3] = {};
    engine::Sprite* m_pChestEffect[3] = {};
    XCustomButton* m_pChestButton[3] = {};
    ZZ_TableView* m_pTableView = nullptr;
    engine::RefPtr<engine::Dictionary> m_pTaskDic;
    engine::RefPtr<engine::Dictionary> m_pAwardDic;
    engine::RefPtr<engine::Dictionary> m_pCellDic;
    engine::RefPtr<TaskModel> m_pTouchModel;
    int m_nSelectRow = 0;
    int m_nSelectTask = 1;
    int m_nCurFIN = 0;
    int m_nCurMID = 0;
    int m_nCurPosition = 0;
    int m_nAwardMID = 0;
    int m_nAwardPosition = 0;
    int m_nDoneNum = 0;
    int m_nChestNum[3] = {};
};
