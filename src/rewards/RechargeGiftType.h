// RechargeGiftType: the recharge gift panel's tier part: the tier list (six rows in view, scrolling
// past six), the texts, the claim button and both requests (RechargeGiftPanel.h has the rules).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "rewards/RechargeGiftLayout.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
} // namespace engine
class RechargeGiftRewardInfo;
class XButton;
class ZZ_TableView;

// The panel is the table's delegate as well as a view, so the two table overrides below act on
// this object's own tier and selection state.
class RechargeGiftType : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 23035;
    static constexpr int kClaimType = 23036;
    static constexpr int kListTag = 100;
    static constexpr int kRowsInView = 6;

    static RechargeGiftType* create(const RechargeGiftLayout& layout, RechargeGiftRewardInfo* rewards,
                                    int activityId);
    bool initView(const RechargeGiftLayout& layout, RechargeGiftRewardInfo* rewards, int activityId);
    void getServerData(engine::Object* reply);
    void callFuncReward(engine::Object* reply);
    void updataCell();
    void updateButtonAndTop(int index);
    void updateRewardInfo(engine::Dictionary* tier);
    void getReward();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Hands out a borrowed pointer: m_pTiers keeps the reference, and the result is null until a
    // list has been stored. A caller keeping it longer must retain it.
    engine::Array* getTiers() const { return m_pTiers.get(); }
    int getSelected() const { return m_selected; }
    XButton* getClaimButton() const { return m_pClaim; }
    engine::LabelTTF* getPeriod() const { return m_pPeriod; }
    engine::LabelTTF* getSummary() const { return m_pSummary; }
    ZZ_TableView* getList() const;

private:
    engine::Dictionary* tierAt(int index) const;

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    // Held weakly, so this panel does not keep the reward view alive; the pointer has to be tested
    // at each use.
    engine::WeakPtr<RechargeGiftRewardInfo> m_pRewards;
    engine::Node* m_pButtonHolder = nullptr;
    engine::LabelTTF* m_pSummary = nullptr;
    // A counted reference, unlike the plain label pointers around it, so the button survives being
    // detached from its parent node.
    engine::RefPtr<XButton> m_pClaim;
    engine::LabelTTF* m_pPeriod = nullptr;
    // Starts at 0, so getSelected() alone cannot tell the first tier from no choice made yet.
    int m_selected = 0;
    engine::RefPtr<engine::Array> m_pTiers;
    int m_activityId = 0;
    int m_selectedGold = 0;
};
