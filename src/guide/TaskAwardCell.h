// TaskAwardCell: one column of the task panel's award list ("taskawardcell.ccbi": 1 background, 2 the
// icon, 3 the amount, 4 the name, 5 the icon frame, whose width every icon is scaled to). A column past
// the last award row shows nothing. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine
class TaskModel;

class TaskAwardCell : public engine::Layer {
public:
    static TaskAwardCell* create(int unused = 0);
    bool initView(int);
    void setAwardVisible(bool on);
    // Column of rows (award rows of task's mission).
    void updateAwardInfo(int column, engine::Array* rows, const TaskModel* task);
    engine::LabelTTF* getAmount() const { return m_pAmount; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    engine::Node* m_pBackground = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pFrame = nullptr;
};
