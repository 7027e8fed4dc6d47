// GrowUpReward: the level rewards (view 334): one row a level of "tb_cfg_act_grow_reward.plist" (keyed
// "1" to N in ascending level), each with up to three rewards and a claim button, and the claim of one
// level at a time (23039 {"RewardLevel"}, the row's index and level riding as the extra data). Its layout
// ("GrowUpReward.ccbi"): 1 the list area, three rows in view.
//
// Rules:
// - The table is read afresh at each opening into the panel's own copy. Each row's state ("openState":
//   0 not reached, 1 claimable, 2 claimed) is the login's level state (Global::getGrowUpAward, keyed by
//   level) of the row's own "PlayerLevel"; a row the player has reached with state 0 shows claimable
//   (in the panel's copy only). The list opens with the first row whose login state is 1 on top.
// - A row's enabled button claims its own row, one claim at a time (the button off meanwhile). An
//   accepted claim applies "RewardList", marks the row and the login state of its level claimed (2),
//   has the award prompt look again and turns the row's button off with "haveGetReward", late or not,
//   whatever was claimed meanwhile. A refusal
//   shows the server's message and changes nothing.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class GrowUpRewardCell;
class ZZ_TableView;

class GrowUpReward : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kClaimType = 23039;
    static constexpr int kTableTag = 1000;
    static constexpr int kRowsInView = 3;
    static constexpr const char* kTableFile = "tb_cfg_act_grow_reward.plist";

    static GrowUpReward* create();
    bool init() override;
    bool initView();
    void updateCell(int firstClaimable);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // A row's claim button: the row information ("Click", "RewardLevel").
    void callFuncReward(engine::Object* rowInfo);
    void getRewardData(engine::Object* reply);

    engine::Dictionary* getRewardTable() const { return m_pRewardTable.get(); }
    int getFirstClaimable() const { return m_firstClaimable; }
    ZZ_TableView* getTable() const;
    // The row cell shown for index, null when it is not in view.
    GrowUpRewardCell* cellOf(int index) const;

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::RefPtr<engine::Dictionary> m_pRewardTable;
    int m_firstClaimable = 0;
};
