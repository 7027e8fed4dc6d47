// ActivityRewardTypeCell_New: one row of the timed gift list ("ActivityRewardTypeCell_New.ccbi": the
// highlight 2, the title 3). The title is the text of "ActivityReward_New<activity>", with the level
// ("（30<GradeTTF>）") for level rewards (3) and the score ("（60）") for activeness (4), or the gift's own
// "Title" for one whose contents the server sent (0). Main thread only.
#pragma once

#include "activities/ActivityRewardInfo_New.h"
#include "engine/Dictionary.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine

class ActivityRewardTypeCell_New : public CellView {
public:
    static ActivityRewardTypeCell_New* create(int unused);
    bool initView(int unused);
    void setInfo(int index, engine::Array* gifts, const ActivityRewardTables& tables);
    static engine::Dictionary* FindData(int activityId, int rewardId, const ActivityRewardTables& tables);
    // The title of a gift from its contents row (null: the activity's text alone).
    static std::string titleOf(int activityId, engine::Dictionary* contents);
    void setSelected(bool selected);

    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::Node* getHighlight() const { return m_pHighlight; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pHighlight = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    int m_activityId = 0;
};
