// VipGift: the VIP gifts (view 350, "vipGiftLabel"): the welfare tiers of the VIP scheme, each a recharge
// cost in gold, its rewards and the welfare days it runs; for the chosen tier the days the player has
// left of it, or a button to the recharge shop. Its layout ("vipGift.ccbi"): the root's child tagged 1
// holds the tier list, 2 the reward grid, 3 the recharge button; child 1 of 4 is the tier's summary; 5 is
// the days group (captions 1 and 2, the days left 3).
//
// Rules:
// - Built, it asks 23033 once (no spinner) with the days group and the recharge button hidden; a refusal
//   shows the server's message and leaves the panel empty.
// - An accepted reply gives the welfare days ("WealDays") and the tiers ("WealInfo", keyed "1" up to its
//   entry count; "restday", "gold", "reward": arrays of award class, goods id and count). Without
//   "WealInfo" only the welfare days are kept. Tier 0 is chosen once the tiers are read.
// - "VIP_GIFT_EVENT" with an engine integer chooses that tier: its summary ("vipGiftInfo" with its cost
//   and the welfare days), then the days left for a tier held, else the recharge button.
// - The recharge button closes the panel and opens the recharge shop.
// - The tiers are listed on the left (VipGiftType) and the chosen tier's rewards shown on the right
//   (VipGiftRightInfo); an empty "WealInfo" gives an empty list and grid.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"

namespace engine {
class Dictionary;
class LabelBMFont;
class LabelTTF;
} // namespace engine
class VipGiftModel;
class VipGiftRightInfo;
class VipGiftType;
class XButton;

class VipGift : public BaseView {
public:
    static constexpr int kDataType = 23033;
    static constexpr const char* kTierEvent = "VIP_GIFT_EVENT";

    // Null when the layout cannot be read.
    static VipGift* create();
    bool initView();
    void getData();
    void onGetData(engine::Object* reply);
    void toClickButton(engine::Object* object);
    // A tier chosen in the list ("VIP_GIFT_EVENT"): the texts, then the reward grid.
    void onTierChosen(engine::Object* object);
    void callFuncReward();

    int getWealDays() const { return m_wealDays; }
    engine::Array* getTiers() const { return m_pTiers.get(); }
    // The rewards of each tier: "RewardType", "GoodsId" and "GoodsNum" each followed by the reward's
    // number (from 1).
    engine::Array* getTierRewards() const { return m_pRewards.get(); }
    VipGiftModel* getTier(int index) const;
    engine::LabelTTF* getInfoLabel() const { return m_pInfo; }
    engine::Node* getDaysGroup() const { return m_pDays; }
    engine::LabelBMFont* getRemainLabel() const { return m_pRemain; }
    XButton* getRechargeButton() const { return m_pRecharge; }
    VipGiftType* getTierList() const { return m_pTierList; }
    VipGiftRightInfo* getRewardGrid() const { return m_pGrid; }

private:
    static engine::Dictionary* rewardsOf(engine::Array* reward);

    int m_wealDays = 0;
    engine::RefPtr<engine::Array> m_pTiers;
    engine::RefPtr<engine::Array> m_pRewards;
    engine::Node* m_pListHolder = nullptr;
    engine::Node* m_pGridHolder = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::LabelTTF* m_pInfo = nullptr;
    engine::Node* m_pDays = nullptr;
    engine::LabelTTF* m_pRemainCaption = nullptr;
    engine::LabelTTF* m_pDayCaption = nullptr;
    engine::LabelBMFont* m_pRemain = nullptr;
    XButton* m_pRecharge = nullptr;
    VipGiftType* m_pTierList = nullptr;
    VipGiftRightInfo* m_pGrid = nullptr;
};
