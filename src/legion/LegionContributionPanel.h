// LegionContributionPanel: gives copper (coin type 3) or JCoin (2) to the legion ("LegionContribution.ccbi"):
// a slider picks the amount against the remaining copper allowance, one contribution point to every 1000
// coins; request 15061 {"CoinType", "CoinValue"}. Shown by the legion information panel over everything
// (the popup layer, tag kTag), it claims every touch beneath its own buttons and slider.
//
// Rules:
// - The slider's step is the chosen coin's step until a move ends, 1000 from then on; the amount never
//   passes the allowance (the slider's real maximum).
// - An amount of 0 sends nothing ("legioncontributiontip"); too few coins opens the shortage prompt
//   (kind 3 copper, 2 JCoin), whose purchase repeats the contribution.
// - The coins go off at once, before the reply ("player_update_copper_event" / "PLAYER_UPDATE_JCOIN_EVENT"
//   with the negative amount) and come back when the reply is refused. An accepted reply shows 0 of the
//   new allowance ("DevLeft").
// - Cancelling runs the opener's callback, then closes the panel.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class LegionModel;
class XCustomButton;
class xSlider;

class LegionContributionPanel : public BaseView {
public:
    // Targeted and swallowing at the panel grade (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kContributeType = 15061;
    static constexpr int kTag = 1515;
    static constexpr int kJCoin = 2;
    static constexpr int kCopper = 3;
    static constexpr double kMoveStep = 1000;

    static LegionContributionPanel* create();
    bool init() override;

    void setBaseUnit(double jcoinStep, double copperStep);
    void setCallBackFun(engine::Object* target, engine::SEL_CallFunc selector);
    void setContribution(LegionModel* model);
    void setCopper(engine::Object* = nullptr);
    void setJCoin(engine::Object* = nullptr);
    void setContributionValue(double amount, double limit);
    void changeConValue(engine::Object* node, void*);
    void updateConValue(engine::Object* node, void* accepted);
    void clickCopperHandler();
    void clickJCoinHandler();
    void selectType(int coinType);
    void updateColor();
    void contributionHandel();
    void onContributionInfoBack(engine::Object* reply);
    void onContributionRefused(engine::Object* reply);
    // A contribution that ended unanswered or was not sent (see giveBack).
    void onContributionLapsed(engine::Object* reply);
    void autoContr();
    void cancelAutoCont();
    void closeThis();
    void cancelHandel();

    double getAmount() const { return m_amount; }
    double getLimit() const { return m_limit; }
    int getCoinType() const { return m_coinType; }
    xSlider* getSlider() const { return m_pSlider; }
    engine::LabelTTF* getCopperLabel() const { return m_pCopper; }
    engine::LabelTTF* getJCoinLabel() const { return m_pJCoin; }
    engine::LabelTTF* getAmountLabel() const { return m_pAmount; }
    XCustomButton* getCancelButton() const { return m_pCancel; }
    engine::LabelTTF* getEarnedLabel() const { return m_pEarned; }
    int getLineWidth() const { return m_lineWidth; }

private:
    void layoutLine();
    XCustomButton* coinButton(engine::SEL_CallFunc handler, engine::Node* place);

    engine::LabelTTF* m_pCopper = nullptr;
    engine::LabelTTF* m_pJCoin = nullptr;
    engine::LabelTTF* m_pAmountCaption = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::LabelTTF* m_pEarnedCaption = nullptr;
    engine::LabelTTF* m_pEarned = nullptr;
    engine::Node* m_pCopperPlace = nullptr;
    engine::Node* m_pJCoinPlace = nullptr;
    engine::Node* m_pSliderPlace = nullptr;
    XCustomButton* m_pCopperBtn = nullptr; // children
    XCustomButton* m_pJCoinBtn = nullptr;
    xSlider* m_pSlider = nullptr;
    double m_amount = 0;
    int m_coinType = kCopper;
    LegionModel* m_pModel = nullptr; // the controller's, not owned
    // The end of a contribution that the server kept nothing of: the cancel button and the coins back,
    // once.
    void giveBack(engine::Object* reply);

    XCustomButton* m_pConfirm = nullptr;
    XCustomButton* m_pCancel = nullptr;
    double m_jcoinStep = 0;
    double m_copperStep = 0;
    double m_limit = 0;
    engine::Node* m_pLine = nullptr;
    engine::Node* m_pCentre = nullptr;
    int m_lineWidth = 0;
    engine::WeakPtr<engine::Object> m_pCloseTarget;
    engine::SEL_CallFunc m_closeSelector = nullptr;
};
