// RankRewardView: the rank-reward page of the rank-fight window (view 401, "rankRewardPanel.ccbi" by
// tag): the player's reward rank and reward time, a vertical table of the reward boxes by rank band
// (RankRewardCell, five in view), the contents of the selected box (RewardView) and the claim button.
//
// Rules:
// - Row r shows the box of id r + 1. The table is built on the first refresh and kept; six or more
//   boxes scroll. refresh selects the bright box (the player's band), else the first.
// - The claim button shows, on, only while the bright box is selected, the server allows a claim and it
//   has not been claimed here. The claim (24003) goes through the request helper, one at a time with the
//   button off; only an accepted reply claims: the button stays hidden, the record no longer offers the
//   claim, the gains go to the player ("achievementTip") and the award prompt checks again. A refusal
//   shows the server's message and changes nothing.
// - The tab window's leave does not close the page: a claim answered after a switch to another tab is
//   still applied. The page's requests go with the page.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class RankRewardCell;
class XCustomButton;
class ZZ_TableView;

class RankRewardView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kClaimRequest = 24003;
    static constexpr int kInView = 5;
    static constexpr int kScrollFrom = 6;

    ~RankRewardView() override;
    static RankRewardView* create();
    bool init() override;
    void refresh(engine::Object* sender = nullptr);
    void initTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    void onGetReward();
    void onGetRewardInfo(engine::Object* reply);
    RankRewardCell* getRankRewardCellByIndex(int id) const;
    engine::Dictionary* getRankRewardCells() const { return m_pCells.get(); }
    void setRankRewardCells(engine::Dictionary* cells);

    int getSelectedRow() const { return m_selected; }
    int getBrightId() const { return m_brightId; }
    bool isClaimed() const { return m_claimed; }
    XCustomButton* getClaimButton() const { return m_pClaim; }
    ZZ_TableView* getTable() const { return m_pTable.get(); }
    engine::Node* getContainer() const { return m_pContainer; }
    engine::Node* getContents() const;
    engine::LabelTTF* getRankLabel() const { return m_pRank; }
    engine::LabelTTF* getTimeLabel() const { return m_pTime; }

private:
    void showClaim(int id);

    engine::Node* m_pBackground = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::Node* m_pClaimPlace = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pPlaceholder = nullptr;
    XCustomButton* m_pClaim = nullptr;
    engine::RefPtr<ZZ_TableView> m_pTable;
    engine::RefPtr<engine::Dictionary> m_pCells;
    int m_brightId = 0;
    int m_selected = -1;
    bool m_claimed = false;
};
