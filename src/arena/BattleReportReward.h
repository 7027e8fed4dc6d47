// BattleReportReward: the defence report's list of what the attacker took ("FighterReward", one
// BattleReportRewardCell a slot). It holds no copy: the report record keeps the array; null is empty.
// Main thread only.
#pragma once

#include "arena/BattleReportList.h"
#include "engine/Array.h"

class BattleReportReward : public BattleReportList {
public:
    static BattleReportReward* create(engine::Node* placeholder, engine::Node* root);
    void callFuncUpdateRewardInfo(engine::Array* rewards);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

protected:
    int entries() const override;

private:
    engine::RefPtr<engine::Array> m_pRewards;
};
