// TaskDialog: the adviser's new-task dialogue on Global's dialogue layer (tag 163): the adviser's bust,
// each new-task row's title and its text typed out, row after row.
//
// Rules:
// - create() replaces whatever dialogue the layer shows (a guide dialogue there reports its end); null
// without
//   a dialogue layer or when the layout cannot be read. The rows are the task list's new-task rows,
//   read again at every touch.
// - One row: a touch while it types shows it whole; the next touch (or the first once it is typed)
//   ends the dialogue. Several rows: each touch inside starts the next row; at the last it ends the
//   dialogue and the touch goes on to what lies below.
// - A touch outside the box is claimed and does nothing; the end of a claimed touch clears the city's
//   role and building bottom menus.
// - Ending: off the layer; then, with no panel shown or open, the task panel opens.
// - Only a touch ends it.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "guide/GuideDialogue.h"

class TaskcfgInfo;

class TaskDialog : public GuideDialogue {
public:
    static constexpr int kTag = kDialogTag;
    // Null without a dialogue layer.
    static TaskDialog* create();
    bool initView();

    // The new-task rows as they are now.
    engine::Array* getRows() const;
    int getLineCounter() const { return m_lineCounter; }
    bool isFinished() const { return m_finished != 0; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    void onLineTyped() override { m_finished = 1; }

private:
    void startRow(TaskcfgInfo* row);
    void endDialogue();

    int m_lineCounter = 1;
    engine::RefPtr<TaskcfgInfo> m_pCurrent;
    int m_finished = 0;
};
