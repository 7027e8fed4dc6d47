// DailyTasksCell: one row of the daily-task panel, three task slots ("DailyTasksCell.ccbi": slots 0, 1, 2,
// each with 0 the highlight (also its touch area), 2 the picture, 3 the name, 4 the progress, 5 the
// picture's width, 6 the claim mark). Row r shows the tasks numbered 3r+1 to 3r+3; a filler (position
// below 1) hides its slot. A touch on a slot's highlight tells the owner the record (null for a filler)
// and is claimed; a touch elsewhere goes on. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class TaskModel;

class DailyTasksCell : public engine::Layer {
public:
    static DailyTasksCell* create(int row, engine::Object* target, engine::SEL_CallFuncO selector,
                                  engine::Node* layer);
    bool initView(int row, engine::Object* target, engine::SEL_CallFuncO selector, engine::Node* layer);
    void setInfo(int row, engine::Dictionary* tasks, engine::Object* target, engine::SEL_CallFuncO selector,
                 engine::Node* layer);
    void unSelectAllcell();
    void SelectCell(int slot);
    // Targeted at the panel grade, not swallowing (set in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getSlot(int slot) const { return m_pSlot[slot]; }
    engine::Node* getSelectNode(int slot) const { return m_pSelectNode[slot]; }
    engine::LabelTTF* getNameLabel(int slot) const { return m_pNameLabel[slot]; }
    engine::LabelTTF* getProgressLabel(int slot) const { return m_pProgressLabel[slot]; }
    TaskModel* getRowTask(int slot) const;

private:
    engine::Node* m_pSlot[3] = {};
    engine::Node* m_pSelectNode[3] = {};
    engine::Sprite* m_pIcon[3] = {};
    engine::LabelTTF* m_pNameLabel[3] = {};
    engine::LabelTTF* m_pProgressLabel[3] = {};
    engine::Node* m_pIconFrame[3] = {};
    engine::Sprite* m_pStateMark[3] = {};
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_pfnSelector = nullptr;
    engine::RefPtr<engine::Dictionary> m_pRowTasks;
};
