// NewTaskDialog: the dialogue rows of a guide step, on Global's dialogue layer (tag 163), opening on the
// row of its first line.
//
// Rules:
// - create replaces whatever dialogue the layer shows (that one reports its end) and clears the city's
//   bottom menus first; null without a dialogue layer or when the layout cannot be read.
// - Portrait: the adviser's bust, but in step 5 the camp's general (type 9 for camp 1, 4 for camp 2,
//   15 for any other) at first line 1 and the player's half portrait from first line 2 on.
// - One row: a touch while it types shows it whole, the next ends the dialogue. Several rows: the touch
//   at the last row ends it; in step 5 (one row a window) the second touch, or the first once typed,
//   ends it with first line + 1; in any other step each touch starts the next row. Ending: off the
//   layer, then the end callback with an engine integer (the step, or first line + 1 in step 5).
//   Every touch is claimed; one outside the box does nothing.
// - The end of a claimed touch clears the role, bottom and building menus.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "guide/GuideDialogue.h"

class TaskcfgInfo;

class NewTaskDialog : public GuideDialogue {
public:
    static constexpr int kConversationStep = 5;

    static NewTaskDialog* create(engine::Object* target, engine::SEL_CallFuncO selector, int step,
                                 int firstLine);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, int step, int firstLine);

    int getStep() const { return m_step; }
    int getLineCounter() const { return m_lineCounter; }
    // The portrait's file, as chosen by step and first line.
    static std::string portraitFile(int step, int firstLine);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    void onLineTyped() override { m_finished = 1; }
    int replacedValue() const override { return m_step == kConversationStep ? m_firstLine + 1 : m_step; }

private:
    TaskcfgInfo* rowAt(engine::Array* rows, int index) const;

    int m_lineCounter = 1;
    engine::RefPtr<TaskcfgInfo> m_pCurrent;
    int m_step = 0;
    int m_finished = 0;
    int m_firstLine = 0;
};
