// RewardView: the contents of one rank-reward box ("rewardPanel.ccbi", tag 1 the grid's area): its
// first ten items, five to a row in two rows (RewardCell), refilled in place for another box.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

class RankRewardModel;
class RewardCell;
class ZZ_TableView;

class RewardView : public engine::Layer, public ZZ_TableViewDelegate {
public:
    using engine::Layer::init;
    static constexpr int kPerRow = 5;
    static constexpr int kRows = 2;

    ~RewardView() override;
    static RewardView* create(int id);
    bool init(int id);
    void initTableView(int id);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void refreshData(int id);
    int getIndex() const { return m_index; }
    void setIndex(int id) { m_index = id; }
    // Slot 1 to 10 counting along the rows; null when its row is not shown.
    RewardCell* slot(int n) const;

private:
    int m_index = 0;
    engine::Node* m_pContainer = nullptr;
    engine::RefPtr<ZZ_TableView> m_pTable;
    engine::RefPtr<RankRewardModel> m_pBox;
};
