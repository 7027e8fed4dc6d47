// ActivityPacksLeftCell: one action row of the day's activeness ("ActivityPacksLeftCell.ccbi": the action
// 1, the points 2, a third label 3 kept hidden). The action's text has "{S0}" filled with the daily limit
// and "{S1}" with today's count; the points read "+" and the number; all three labels take colour 44
// (not started), 1002 (in progress) or 1005 (completed). Main thread only.
#pragma once

#include "activities/ActivityPacksLeft.h"
#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}

class ActivityPacksLeftCell : public engine::Node {
public:
    static ActivityPacksLeftCell* create(int index);
    bool initView(int index);
    void setLeftShow(const ActivityPacksLeft::Action& action);

    // Every "{Si}" (i the value's index) replaced by values[i].
    static std::string Replace(std::string text, const std::vector<std::string>& values);
    // Every "{S1}" replaced by each value in turn.
    static std::string ReplaceS1(std::string text, const std::vector<std::string>& values);

    engine::LabelTTF* getActionLabel() const { return m_pAction; }
    engine::LabelTTF* getPointsLabel() const { return m_pPoints; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pAction = nullptr;
    engine::LabelTTF* m_pPoints = nullptr;
    engine::LabelTTF* m_pThird = nullptr;
};
