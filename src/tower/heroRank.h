// heroRank: the hero tower's full daily ranking (view 5003, "heroRank.ccbi" by tag), one heroRankCell a
// ranked player, four in view, and the player's own line (best level and score of the day, own rank).
// It asks nothing: it reads the run Global keeps from the last accepted 91051.
//
// Rules:
// - updateCell fills the own line and rebuilds the list from "RankInfo", one row per entry, row i
//   the entry "i + 1" (never sorted). Without a kept body the own line stays as built and the list has
//   no rows.
// - The own line: "rankingLabel" with the rank when "MyRankNum" is above 0, else "noRankingComma";
//   "heroTowerResults" with "TodayMaxScoreLevel" and "TodayMaxScore".
// - Its return (returnToHreoTower, the ranking hub's) closes it and opens the hero tower window again
//   on the ranking hub's tab.
// Main thread only.
#pragma once

#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Dictionary;
class LabelTTF;
} // namespace engine
class ZZ_TableView;

class heroRank : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = ViewIds::kHeroTowerRanking;
    static constexpr int kListTag = 1000;
    static constexpr int kInView = 4;

    ~heroRank() override;
    static heroRank* create();
    bool initView();
    void setMyRank();
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // The window's return: back to the hero tower window on its ranking tab.
    void returnToHreoTower();

    ZZ_TableView* getList() const { return m_pList.get(); }
    engine::LabelTTF* getResultLabel() const { return m_pResult; }
    engine::LabelTTF* getRankLabel() const { return m_pRank; }
    engine::LabelTTF* getSeparator() const { return m_pSeparator; }
    int getRowCount() const;

private:
    engine::RefPtr<ZZ_TableView> m_pList;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pResult = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pSeparator = nullptr;
    engine::RefPtr<engine::Dictionary> m_pRanking;
};
