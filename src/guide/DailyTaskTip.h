// DailyTaskTip: the detail tip the daily-task panel opens over itself for a task (variant 1: its title
// and progress, its first reward) or a chest (variant 2: the chest's title and count, its two rewards),
// from "DailyTaskTip.ccbi" (1 the title; 2, 3, 4 the reward groups, each with 2 the frame, 3 the picture,
// 4 the picture's width, 5 the amount, 6 the name; 5 the button's place). The one button follows the
// state the record had when the tip was filled: for a task 2 "dailyTrack", 3 "taskgetaward", 4 a
// disabled "haveGetReward", any other an empty label; for a chest 3 an enabled "taskgetaward", 4 a
// disabled "haveGetReward", any other a disabled "taskgetaward". The button closes the tip and, for
// state 2 or 3, hands the record to the panel. A touch anywhere else closes the tip; none reaches what
// lies below while it is up. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class TaskModel;
class XButton;

class DailyTaskTip : public engine::Layer {
public:
    static DailyTaskTip* create(int layout, int variant);
    bool initView(int layout, int variant);
    void setinfo(TaskModel* record, engine::Object* target, engine::SEL_CallFuncO selector);
    void setBtnInfo(int chest, int count, TaskModel* record, engine::Object* target,
                    engine::SEL_CallFuncO selector);
    void callFunc();

    // Targeted and swallowing at the panel grade - 125 (set in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    XButton* getButton() const { return m_pButton; }
    engine::LabelTTF* getTitle() const { return m_pTitleLabel; }
    int getState() const { return m_nState; }

private:
    void showReward(int group, int awardClass, int id, int amount);
    void keep(TaskModel* record, engine::Object* target, engine::SEL_CallFuncO selector);

    engine::LabelTTF* m_pTitleLabel = nullptr;
    engine::Node* m_pItemGroup[3] = {};
    engine::Scale9Sprite* m_pItemFrame[3] = {};
    engine::Sprite* m_pItemIcon[3] = {};
    engine::Node* m_pIconSize[3] = {};
    engine::LabelTTF* m_pItemNum[3] = {};
    engine::LabelTTF* m_pItemName[3] = {};
    engine::Node* m_pBtnAnchor = nullptr;
    XButton* m_pButton = nullptr;
    engine::Size m_frameSize;
    int m_nMID = 0;
    engine::RefPtr<TaskModel> m_pModel;
    int m_nState = 0;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_pfnSelector = nullptr;
};
