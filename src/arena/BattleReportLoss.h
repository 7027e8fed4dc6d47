// BattleReportLoss: the defence report's list of the soldiers the attacker lost by type, in ascending
// type, each with the attacker's technology level for it ("FighterSoldierLost", "FighterSoldierTech":
// one BattleReportLossCell a slot). It holds no copy: the report record keeps both; null is empty, a
// type without a level shows level 0. Main thread only.
#pragma once

#include "arena/BattleReportList.h"
#include "engine/Dictionary.h"

#include <vector>

class BattleReportLoss : public BattleReportList {
public:
    static BattleReportLoss* create(engine::Node* placeholder, engine::Node* root);
    void callFuncUpdateRewardInfo(engine::Dictionary* losses, engine::Dictionary* techLevels);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    const std::vector<int>& getTypes() const { return m_types; }

protected:
    int entries() const override { return static_cast<int>(m_types.size()); }

private:
    engine::RefPtr<engine::Dictionary> m_pLosses;
    engine::RefPtr<engine::Dictionary> m_pTech;
    std::vector<int> m_types;
};
