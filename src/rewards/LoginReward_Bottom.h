// LoginReward_Bottom: the rewards of one login day, in a horizontal row of reward cells
// (LoginRewardCell_Bottom), four across; more scroll. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;

class LoginReward_Bottom : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kTableTag = 1000;

    // area: where the row goes; root: the panel's layout root; rewardInfo: "RewardInfo" ("1".."N", each
    // an array of reward entries); recordNum: the current day's 1-based position.
    static LoginReward_Bottom* create(engine::Node* area, engine::Node* root, engine::Dictionary* rewardInfo,
                                      int recordNum);
    ~LoginReward_Bottom() override;
    bool initList(engine::Node* area, engine::Node* root, engine::Dictionary* rewardInfo, int recordNum);

    // Shows the rewards of day row.
    void updateData(int row);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    int getDayIndex() const { return m_dayIndex; }
    ZZ_TableView* getTable() const { return m_tableView; }
    engine::Array* rewardsOf(int row) const;

private:
    void updateCell();

    ZZ_TableView* m_tableView = nullptr;
    engine::Node* m_listArea = nullptr;
    engine::Node* m_rootNode = nullptr;
    std::vector<engine::RefPtr<engine::Array>> m_dayRewards;
    int m_dayIndex = 0;
};
