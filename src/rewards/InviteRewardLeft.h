// InviteRewardLeft: the invitation rewards' tier list and the reward status request (23030, with the
// spinner, one at a time). Each tier of the reward table ("1" to N, no gap) is a row captioned
// "InviteReward" + n with its progress "（done/rows）"; the selected one feeds the detail list. Four
// tiers are in view; more scroll.
//
// Rules:
// - Any reply, refused too, returns the selection to the first tier. An accepted one reads, for each
//   tier n of the table, "InviteReward" + n (the "RewardId"s of its completed rows; a missing array is
//   none): its length is the progress, and each row of that tier whose "RewardId" it lists (never 0) is
//   completed; then the detail list shows the first tier and the tier list is rebuilt. A refusal shows
//   the server's message for 2 s and both lists keep what they show.
// - Touching a tier selects it and shows its rows; nothing is sent.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

class InviteRewardLeftCell;
class InviteRewardRight;
class ZZ_TableView;

class InviteRewardLeft : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kStatusType = 23030;
    static constexpr int kListTag = 1000;
    static constexpr int kRowsInView = 4;

    static InviteRewardLeft* create(engine::Node* listArea, engine::Node* panelRoot,
                                    engine::Dictionary* rewardTable, InviteRewardRight* detailList);
    bool initWithTable(engine::Node* listArea, engine::Node* panelRoot, engine::Dictionary* rewardTable,
                       InviteRewardRight* detailList);
    void initView();
    void RequestServer();
    void getRequestServer(engine::Object* reply);
    void refused(engine::Object* reply);
    void isCompleteInfo();
    void updateRewardData(int tierIndex);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getTierCount() const { return m_tierCount; }
    int getSelectedTier() const { return m_selectedTier; }
    const std::vector<std::string>& getTierCaptions() const { return m_tierCaptions; }
    // Per tier, per row: 0 or the row's "RewardId" when completed.
    const std::vector<std::vector<int>>& getCompletion() const { return m_completion; }
    ZZ_TableView* getList() const;
    InviteRewardLeftCell* cellOf(int index) const;

private:
    ZZ_TableView* m_tableView = nullptr;
    engine::Node* m_listArea = nullptr;
    engine::Node* m_panelRoot = nullptr;
    engine::WeakPtr<InviteRewardRight> m_detailList; // a sibling, owned by the panel
    int m_tierCount = 0;
    engine::RefPtr<engine::Dictionary> m_rewardTable;
    std::vector<engine::RefPtr<engine::Array>> m_tierRows;
    std::vector<int> m_tierRowCounts;
    std::vector<std::string> m_tierCaptions;
    std::vector<engine::RefPtr<engine::Array>> m_completedLists;
    int m_selectedTier = 0;
    std::vector<std::vector<int>> m_completion;
};
