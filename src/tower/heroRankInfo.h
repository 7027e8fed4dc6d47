// heroRankInfo: the ranking hub's band list (node 1 of "heroRankPanel.ccbi"): one heroRankInfoCell a
// rank band of the kept run's "RankReward", five in view, scrolling from six.
//
// Rules:
// - updateInfo reads the bands: their keys as numbers, ascending ("9" before "10"); a band of one rank
//   reads "rank" with it, another "rank" with "From-To". The band holding "MyRankNum" becomes the chosen
//   one (a rank in no band keeps the choice; 0 at first); the list is rebuilt and the hub shows the
//   chosen band's rewards. A key that is no number in 32 bits is left out.
// - Touching a band marks it alone and shows its rewards.
// Main thread only.
#pragma once

#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

class heroRankInfoCell;
class heroRewardPanel;
class ZZ_TableView;

class heroRankInfo : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListTag = 1000;
    static constexpr int kInView = 5;

    ~heroRankInfo() override;
    static heroRankInfo* create(engine::Node* layoutRoot, engine::Node* area, heroRewardPanel* hub);
    bool initView(engine::Node* layoutRoot, engine::Node* area, heroRewardPanel* hub);
    void updateInfo();
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getBandCount() const { return m_count; }
    int getChosen() const { return m_chosen; }
    const std::vector<int>& getBandKeys() const { return m_keys; }
    const std::vector<std::string>& getBandTexts() const { return m_texts; }
    ZZ_TableView* getList() const { return m_pList.get(); }
    // The band cell the list shows at index; null when none is shown there.
    heroRankInfoCell* cellAt(int index) const;

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
    heroRewardPanel* m_pHub = nullptr; // the parent
    int m_count = 0;
    std::vector<std::string> m_texts;
    std::vector<engine::RefPtr<heroRankInfoCell>> m_cells;
    int m_chosen = 0;
    std::vector<int> m_keys;
};
