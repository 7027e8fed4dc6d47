// TheAresRewardView: the honour ranking's rewards page (the first tab of view 100001): the ranking
// period, a fixed text, one button per rank tier of the reward table (TheAresListConfig) and the
// rewards of the chosen tier. Each visit asks the period and the player's rank (23020) and preselects
// the tier holding that rank (tier 0 when none does).
//
// Rules:
// - The layout gives the tier holders (root children tagged 0, 1, ... without a gap), the reward slots
//   (100, 101, ...) and their name labels (200, 201, ...); the tiers shown are those the table has.
// - The chosen tier's button is off (its selected look) and its label in colour 45; choosing another
//   gives the previous one back.
// - A tier with fewer rewards than slots shows its rewards and leaves the other slots empty.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class XCustomButton;
class XItemIcon;

class TheAresRewardView : public BaseView {
public:
    static constexpr int kInfoRequest = 23020;

    static TheAresRewardView* create();
    bool init() override;

    void onPanelCBRefresh(engine::Object* unused);
    void onMsgGetInfo(engine::Object* reply);
    void onBtnRanking(engine::Object* sender);
    void updateRewards(int tier);
    void setBtnRank(int tier, int first, int last);
    void setReward(int slot, int awardClass, int goodsId, int count);

    // Tests.
    int getTierCount() const { return static_cast<int>(m_tierButtons.size()); }
    int getSlotCount() const { return static_cast<int>(m_icons.size()); }
    int getSelectedTier() const;
    int getMyRank() const { return m_myRank; }
    XCustomButton* getTierButton(int tier) const;
    engine::LabelTTF* getTierLabel(int tier) const;
    engine::LabelTTF* getRewardName(int slot) const;
    XItemIcon* getRewardIcon(int slot) const;
    engine::LabelTTF* getTimeLabel() const { return m_pLabelTime; }

private:
    void restoreTier(XCustomButton* button);

    XCustomButton* m_pSelected = nullptr;
    engine::LabelTTF* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelContent = nullptr;
    std::vector<engine::RefPtr<XItemIcon>> m_icons;
    std::vector<engine::RefPtr<XCustomButton>> m_tierButtons;
    std::vector<engine::RefPtr<engine::LabelTTF>> m_names;
    std::vector<engine::RefPtr<engine::LabelTTF>> m_tierLabels;
    int m_myRank = 0;
};
