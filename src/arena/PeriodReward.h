// PeriodReward: the weekly rank rewards, the first page of the arena's reward window (view 508,
// "PeriodReward.ccbi"). Each time the page is shown it asks 91064; its "WeekReward" tiers (a rank range
// and a reward list each) fill the rank list on the left (PeriodRankCell, six to the area) and, for the
// selected tier, the reward grid on the right (PeriodRewardCell, two rows of four to the area), with the
// tier's range as the title and a fixed note.
//
// Rules: row r stands for the tier whose "RewardId" is r + 1; the selected tier starts at 0 and stays
// across replies; touching it again changes nothing. A refused reply leaves the lists as they were.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class ArenaShopModel;
class ZZ_TableView;

class PeriodReward : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRewardsType = 91064;
    static constexpr int kRankCellTag = 1;
    static constexpr int kRankRows = 6;

    static PeriodReward* create(int dan);
    void refresh(engine::Object* sender);
    void getAwardList(engine::Object* reply);
    void updateRankTabelView();
    void getPvpShopByType(int tierId);
    void onResetShopDic();
    void updateAwardTabelView();
    ArenaShopModel* getAwardModelbyIndex(int row) const;
    void updateAwardRankName(const ArenaShopModel* record);
    void unselectAllRankCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getDan() const { return m_dan; }
    int getRefreshes() const { return m_refreshes; }
    int getSelected() const { return m_selected; }
    int getTierCount() const { return m_tiers; }
    const std::vector<engine::RefPtr<ArenaShopModel>>& getShown() const { return m_shown; }
    ZZ_TableView* getRankList() const { return m_pRankList; }
    ZZ_TableView* getRewardGrid() const { return m_pGrid; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }

private:
    bool initView(int dan);

    int m_dan = 0;
    int m_refreshes = 0;
    engine::Node* m_pRankArea = nullptr;
    engine::Node* m_pRewardArea = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pNote = nullptr;
    ZZ_TableView* m_pRankList = nullptr;
    ZZ_TableView* m_pGrid = nullptr;
    std::vector<engine::RefPtr<ArenaShopModel>> m_all;
    std::vector<engine::RefPtr<ArenaShopModel>> m_shown;
    std::vector<engine::WeakPtr<engine::Node>> m_rankCells;
    int m_selected = 0;
    int m_tiers = 5;
};
