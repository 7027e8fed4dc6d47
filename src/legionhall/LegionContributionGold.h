// LegionContributionGold: the hall's donation panel for gold (kind 1) or copper (any other kind)
// ("LegionContributionGold.ccbi"): a slider up to the smaller of what the player holds and what may
// still be given today, the contribution the amount earns (5 a gold, 1 a whole 200 copper), and the
// confirm (15061) and cancel buttons. It claims every touch while open.
//
// Rules:
// - The amount is taken off the player's gold or copper when the request goes; a refused donation
//   gives it back.
// - An accepted donation sets the day's allowance left ("DevLeft") in the legion controller, the new
//   maximum the smaller of that and what the player holds, and the slider back at 0.
// - An amount of 0 or less is never sent ("legioncontributiontip"), nor one above what the player holds.
// - Cancel runs the opener's callback (when set) and removes the panel.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionModel;
class XCustomButton;
class xSlider;

class LegionContributionGold : public BaseView {
public:
    static constexpr int kDonateType = 15061;
    static constexpr int kGoldPerContribution = 5;
    static constexpr int kCopperPerContribution = 200;

    static LegionContributionGold* create(int kind);
    using BaseView::init;
    bool init(int kind);
    void registerWithTouchDispatcher() override;

    void setCallBackFun(engine::Object* target, engine::SEL_CallFunc selector);
    void setContribution(LegionModel* record);
    void contributionHandel();
    void cancelHandel();
    void changeConValue(engine::Object* values, void* accept);
    void updateConValue(engine::Object* values, void* accept);
    void setContributionValue(double amount, double maximum);
    // The contribution an amount of the kind's currency earns.
    static int contributionOf(int kind, double amount);

    double getMaximum() const { return m_maximum; }
    double getAmount() const { return m_amount; }
    void setAmount(double amount) { m_amount = amount; }
    xSlider* getSlider() const { return m_pSlider; }
    engine::LabelTTF* getAmountLabel() const { return m_pAmount; }
    engine::LabelTTF* getContributionLabel() const { return m_pContribution; }
    engine::LabelTTF* getCurrencyLabel() const { return m_pCurrency; }
    engine::LabelTTF* getLimitLabel() const { return m_pLimit; }

    // 15061's reply, and its end without a success (refused, unanswered, not sent).
    void onDonationBack(engine::Object* reply);
    void onDonationRefused(engine::Object* reply);

private:
    int held() const;
    int allowance() const;

    int m_kind = 1;
    double m_maximum = 0;
    double m_amount = 0;
    engine::Node* m_pSliderFrame = nullptr;
    engine::Node* m_pConfirmPlace = nullptr;
    engine::Node* m_pCancelPlace = nullptr;
    engine::Node* m_pRow = nullptr;
    engine::Node* m_pRowCentre = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::LabelTTF* m_pContributionTitle = nullptr;
    engine::LabelTTF* m_pDonationTitle = nullptr;
    engine::LabelTTF* m_pContribution = nullptr;
    engine::LabelTTF* m_pCurrencyTitle = nullptr;
    engine::LabelTTF* m_pCurrency = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pLimit = nullptr;
    xSlider* m_pSlider = nullptr;
    XCustomButton* m_pConfirm = nullptr;
    XCustomButton* m_pCancel = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFunc m_selector = nullptr;
    int m_rowWidth = 0;
};
