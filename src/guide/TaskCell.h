// TaskCell: one row of the task panel's list ("taskcell.ccbi": 0 background, 1 highlight, 2 the name,
// 3 the state mark). The mark by state: 1 "i_new.png", 2 none, 3 "i_draw.png", 4 "icon_finish.png"
// (frames of "task.plist"); another state leaves it as it was. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class TaskModel;

class TaskCell : public engine::Layer {
public:
    static TaskCell* create(int unused = 0);
    bool initView(int);
    // The highlight, and the name in colour 1030 (on) or 1029 (off).
    void setIsSelected(bool on);
    bool isSelected() const;
    void setFlagVisibale(bool on);
    void updateTaskNameStare(const TaskModel* task);
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getMark() const { return m_pMark; }

private:
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pHighlight = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pMark = nullptr;
};
