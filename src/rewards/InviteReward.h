// InviteReward: the invitation rewards, the second tab of the invitation tabs (view 344;
// "InviteReward.ccbi": 1 the tier list's area, 2 the detail list's): the tiers of the invitation reward
// table's "InviteReward" section with their progress (InviteRewardLeft) and the reward rows of the
// selected tier (InviteRewardRight). callServer, run each time the tab comes to the front, asks the
// reward status (23030) again. Nothing is claimed here: the server grants what a row asks for.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class InviteRewardLeft;
class InviteRewardRight;

class InviteReward : public BaseView {
public:
    static constexpr const char* kTableFile = "tb_cfg_act_invite_reward.plist";

    static InviteReward* create();
    bool init() override;
    void initView();
    void AddPanel();
    void callServer(engine::Object* sender = nullptr);

    engine::Dictionary* getRewardTable() const { return m_rewardTable.get(); }
    InviteRewardLeft* getTierList() const { return m_tierList; }
    InviteRewardRight* getDetailList() const { return m_detailList; }

private:
    engine::Node* m_layoutRoot = nullptr;
    engine::Node* m_leftArea = nullptr;
    engine::Node* m_rightArea = nullptr;
    InviteRewardLeft* m_tierList = nullptr;    // a child
    InviteRewardRight* m_detailList = nullptr; // a child
    engine::RefPtr<engine::Dictionary> m_rewardTable;
};
