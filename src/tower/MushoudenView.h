// MushoudenView: one difficulty of the team instances ("MushoudenView.ccbi", members bound by name), a
// page of the instance tabs (view 100002): the instances of the difficulty in ascending id order four
// to a view, the selected one's rewards, its action-point cost or, with no attempts left, the price of
// restoring the difficulty's attempts, and the start and reset buttons.
//
// Rules:
// - updateView asks 91012; an accepted reply fills the keeper for all three difficulties and selects the
//   first instance; a refusal shows the server's message and changes nothing. A tab switch redraws from
//   the keeper without asking; a page shown while the keeper holds no instance and nothing is out (the
//   switch dropped the other page's 91012) asks again.
// - Selecting an instance: with attempts left, start shows, on exactly when the instance is open, an
//   attempt is left and the action points reach the cost; reset hides. With none left, reset shows
//   (with the price through the gold discount) and start hides.
// - Start checks again: locked "FBNotOpened", too few points "xingdonglibugouTip0", none left
//   "FBNotTimes"; otherwise the partner selection opens.
// - Reset: a confirmation, then (gold through the discount: short outside the city "MJZhuangjinbuzu",
//   in the city the shared shortage prompt) 91014 {"Difficult"}; accepted, the gold drops by the price
//   and every instance of the difficulty gets its attempts per day back.
// - A touched reward of the strip shows the item tip (z 50) by its icon; any later touch hides it.
// - Closed outside the city (not while panels hand over to each other), it leaves for the city.
// Main thread only.
#pragma once

#include "tower/RewardListDelegate.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class TeamWardInfo;
class XButton;
class XTipsPanel;
class ZZ_TableView;

class MushoudenView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoRequest = 91012;
    static constexpr int kResetRequest = 91014;

    MushoudenView();
    ~MushoudenView() override;
    static MushoudenView* create(int difficulty);
    bool init() override;
    void setDifficult(int d);
    int getDifficult() const { return m_difficult; }
    void updateView();
    void onEnter() override;
    void onMsgGetInfo(engine::Object* reply);
    void refresh(engine::Object* sender);
    void setActionCost(int points);
    void onBtnStart();
    void onBtnBuyTeamCount();
    void onPanelEnterBuyTeamCount();
    void onMsgBuyTeamCount(engine::Object* reply);
    void toCheckGotoCity(engine::Object* sender);
    // The task guide's hand while it leads to this difficulty's instances ("markflag" 102, "t_tag" 4,
    // "tabtag" the difficulty): on the instance "zhanyitag" names, then on the start button.
    void PointToMushou();
    engine::Point guideToIndex(int index);
    void PointToBtnStart(int index);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getSelected() const { return m_selected; }
    XButton* getStartButton() const { return m_pStart; }
    XButton* getResetButton() const { return m_pReset; }
    engine::LabelTTF* getCostLabel() const { return labelActionCost; }
    engine::LabelTTF* getResetCostLabel() const { return m_pLabelResetCost; }
    ZZ_TableView* getList() const { return m_pList.get(); }
    ZZ_TableView* getRewardStrip() const { return m_pRewards.get(); }
    XTipsPanel* getTips() const { return m_rewardDelegate.getTips(); }

private:
    TeamWardInfo* wardAt(int index) const;
    int resetPrice() const;
    void showResetPrice();
    void reload();

    engine::Node* nodeBtnStart = nullptr;
    engine::LabelTTF* labelFBReward = nullptr;
    engine::LabelTTF* labelActionCost = nullptr;
    engine::LabelTTF* m_pLabelResetCost = nullptr;
    engine::Node* layerReferList = nullptr;
    engine::Node* nodeReferRewardList = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
    engine::RefPtr<ZZ_TableView> m_pRewards;
    XButton* m_pStart = nullptr;
    XButton* m_pReset = nullptr;
    int m_selected = -1;
    int m_difficult = 0;
    RewardListDelegate m_rewardDelegate;
};
