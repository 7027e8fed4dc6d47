// TaskView: the task panel (view 162): the main tasks with their state marks, the chosen task's
// description, progress and awards, its claim and its go-to.
//
// - refresh asks for the list (22001) with the touch blocker up; a flag-1 reply with "MLS" fills the list
//   in key order, selects the remembered index and shows its description and awards; any other reply
//   leaves the list as it was.
// - Selecting a new task (state 1) reports it seen (22002, the task riding with it); the reply, late or
//   not, makes that task state 2, wherever the selection has moved, and, when its mission has dialogue
//   lines, the panel closes for the adviser's dialogue.
// - The claim (22003) is sent by the city hub so that its reply outlives the panel; the hub hands it back
//   here while the panel is open. Awards that would pass the JCoin or copper limit stop it with a toast.
//   A flag-1 reply credits each award through its own road (TaskAwards) and takes the new "MLS"; without
//   one the list is asked again. A refusal shows the server's message and enables the claim again.
// - updateTaskList: the missions push "102" reports done go to state 3.
// - The go-to button closes the panel and leads to the task's place by the mission's steps (the jump
//   table in TaskView_jumps.cpp).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelTTF;
}
class ShieldingLayer;
class TaskModel;
class XButton;
class XCustomButton;
class ZZ_TableView;

class TaskView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTaskListRequest = 22001;
    static constexpr int kTaskSeenRequest = 22002;
    static constexpr int kTaskAwardRequest = 22003;
    static constexpr int kTaskFinishRequest = 22004;
    static constexpr int kRowsInView = 5;
    static constexpr int kAwardColumns = 4;

    TaskView();
    static TaskView* create();
    bool init() override;
    void refresh();
    // ids: the finished mission ids of push "102" (decimal texts or numbers).
    void updateTaskList(engine::Array* ids);
    // The award reply the city hub hands on.
    void getTaskAwardCallBack(engine::Object* reply);
    // What the city hands the open panel: the hub's award reply (a dictionary) or the ids of push "102".
    using BaseView::update;
    void update(engine::Object* handed) override {
        if (dynamic_cast<engine::Dictionary*>(handed))
            getTaskAwardCallBack(handed);
        else
            updateTaskList(dynamic_cast<engine::Array*>(handed));
    }

    void updateTaskDes(int index);
    void updateAwardlist(int index);
    // Appends award row index of rows (the task's) to the award summary.
    void GetAwardInfo(int index, engine::Array* rows, TaskModel* task);
    const std::string& getAwardSummary() const { return m_awardSummary; }
    void gotoGetaward();
    void gotoTaskfindView();
    int removeTaskAction() const;
    void roundin();
    void openUp();
    void showTaskItem(bool fold);
    // Sends 22004 like the task guide's report.
    void informServerTaskFinish(int kind, int buildingType, int techCategory, int techType);
    // The closed-panel ends of the go-to: dispatches "OPEN_FRIENDLIST" {"operateType": 28}; takes the
    // guide's pointer text (113) off the guide layer.
    // The gold shop's three pages (lottery, props, building resources) under 161, on tab - 1 (the first
    // below 2).
    void openSupermaket(int tab);
    // Nothing: the build view is not a jump of its own.
    void openMakeBuildView(int, int, const std::string&) {}
    void openFriend();
    void closeTaskview();

    void tableListCellWithShowed(ZZ_TableView* list, engine::TableViewCell* cell, int index,
                                 bool isNew) override;
    void TableListCellWithSelected(ZZ_TableView* list, engine::TableViewCell* cell, int index) override;

    engine::Array* getTasks() const { return m_pTasks.get(); }
    TaskModel* getTask(int index) const;
    int getSelectedIndex() const { return m_selectedIndex; }
    int getSelectedMid() const { return m_selectedMid; }
    engine::Array* getAwardRows() const { return m_pAwardRows.get(); }
    XButton* getClaimButton() const { return m_pClaim; }
    XButton* getFindButton() const { return m_pFind; }
    engine::LabelTTF* getDescription() const { return m_pDescription; }
    ZZ_TableView* getTaskTable() const { return m_pTaskTable; }
    ZZ_TableView* getAwardTable() const { return m_pAwardTable; }
    ShieldingLayer* getBlocker() const { return m_pBlocker; }

    // The list's reply (22001).
    void getTaskList(engine::Object* reply);

private:
    void onTaskListRefused(engine::Object* reply);
    void onTaskListTimeout(float dt);
    void lookNewTaskCallBack(engine::Object* reply);
    void TaskFinishCallBack(engine::Object*) {}
    void initTabelView();
    void unselectAllTaskCell();
    void NewindexTask();
    void findSelectedEffect(XButton* button);
    // The slide's ends: the list shown at the offset (0, 0) (the start of a fold, the end of an unfold);
    // the list hidden (the end of a fold).
    void settaskItemVisible();
    void afterItemMove();
    void showBlocker(bool on);
    void closeSelf();

    engine::Node* m_pListFrame = nullptr;
    engine::Node* m_pAwardArea = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Node* m_pFoldPlace = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    XButton* m_pClaim = nullptr;
    XButton* m_pFind = nullptr;
    XCustomButton* m_pFold = nullptr;
    XCustomButton* m_pUnfold = nullptr;
    ShieldingLayer* m_pBlocker = nullptr;
    ZZ_TableView* m_pTaskTable = nullptr;
    ZZ_TableView* m_pAwardTable = nullptr;
    bool m_folded = false;
    int m_selectedIndex = 0;
    int m_selectedMid = 0;
    engine::RefPtr<engine::Array> m_pTasks;
    engine::RefPtr<engine::Dictionary> m_pCells;
    engine::RefPtr<engine::Array> m_pAwardRows;
    engine::RefPtr<TaskModel> m_pSelectedTask;
    std::string m_awardSummary;
};
