// heroRankReward: the ranking hub's reward strip (node 2 of "heroRankPanel.ccbi"): the chosen band's
// rewards, one heroRankRewardCell each, at least five slots (the rest empty), scrolling from six.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Array;
}
class ZZ_TableView;

class heroRankReward : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListTag = 1000;
    static constexpr int kSlots = 5;

    ~heroRankReward() override;
    static heroRankReward* create(engine::Node* layoutRoot, engine::Node* area);
    bool initView(engine::Node* layoutRoot, engine::Node* area);
    // The rewards of the kept run's band of that key (none for a key the run lacks).
    void updateReward(int key);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    int getRewardCount() const { return m_count; }
    ZZ_TableView* getList() const { return m_pList.get(); }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
    engine::Array* m_pRewards = nullptr; // the kept run's, not held
    int m_count = 0;
    engine::Point m_areaAt;
    engine::Size m_areaSize;
};
