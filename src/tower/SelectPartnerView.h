// SelectPartnerView: the partner selection of one team instance (view 100003, "SelectPartnerPanel.ccbi",
// members bound by name): the instance's name, the boss's portrait, name and combat power, a paged
// vertical list of candidates (SelectPartnerListCell: friends, other players, then friends invited up
// today with a grey box), how many partners are chosen of the one needed, the combined combat power,
// and the start and sweep buttons.
//
// Rules:
// - updateView asks 91013 {"TeamWardId", "PageNum": 1}; showing the last row asks the next page
//   ("PageNum" one above the page shown) while the shown page is below the last, each page once; a page
//   replaces the rows shown and keeps the list's distance from the top. A refusal keeps the rows; a
//   page refused, unanswered or not sent is asked again and the list scrolls again.
// - The selection is kept by user id, so it survives page loads; a row shows as chosen when its
//   candidate's user id is chosen. A tick first drops the chosen partners no row shows (nothing shown
//   could untick them), with their power; a choice beyond the one needed is then refused ("TeamFulled")
//   and unticked; a grey row changes nothing and shows "countOfPerDay" with the daily invitations.
// - The total starts at the player's own combat power and moves by each chosen partner's.
// - Start is on exactly when enough partners are chosen; sweep also needs "CanSweep" of at least 1.
// - Start: the battle login, then 95001 {"WarId", "FriendUserIdList"} on the battle connection; only
//   an accepted 95001 takes the attempt's action points and enters the battle. A login or a 95001
//   refused, unanswered or not sent clears the operating flag and leaves the panel as it was (outside
//   the city, its close leads to the city again); a login answered after its time-out still goes on.
// - Sweep: the campaign's sweep panel (tag 199 on the pop-up layer) sweeps the attempts left with the
//   chosen partners; closing this panel removes it.
// - Closed outside the city (not while panels hand over to each other), it leaves for the city.
// Main thread only.
#pragma once

#include "battle/BattleViewIds.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>
#include <vector>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class PartnerInfo;
class TeamWardInfo;
class XButton;
class ZZ_TableView;

class SelectPartnerView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = ViewIds::kTeamInstanceSecond;
    static constexpr int kInfoRequest = 91013;
    static constexpr int kBattleRequest = 95001;
    static constexpr int kSweepTag = 199;

    SelectPartnerView();
    ~SelectPartnerView() override;
    static SelectPartnerView* create();
    bool init() override;
    void updateView(TeamWardInfo* ward);
    void onMsgGetInfo(engine::Object* reply);
    void onMsgGetInfoRefused(engine::Object* reply);
    void nextPage();
    void onBtnCheckBox(engine::Object* choice);
    void onBtnStart();
    void onLoginBattlePVM(engine::Object* reply);
    void onGetPVMinfo(engine::Object* reply);
    void onPVMRefused(engine::Object* reply);
    void onBtnSaoDang();
    void onLoginBattlePVM1(engine::Object* sender);
    void setFBName(const std::string& name);
    void setCount(int chosen, int needed);
    void setTotalFighting(int total);
    void setBossFighting(int fighting);
    void setBossLogo();
    void toCheckGotoCity(engine::Object* sender);
    // Outside the city, the selection's close leaves for the city (toCheckGotoCity); a start drops that
    // way until it has failed.
    void keepWayToCity();
    void close() override;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // The frame's return: back to the instance tabs on the difficulty prepared last.
    void returnToInstances();

    int getChosenCount() const { return static_cast<int>(m_chosen.size()); }
    bool isChosen(int userId) const { return m_chosen.count(userId) != 0; }
    std::vector<int> chosenUserIds() const;
    int getTotalFighting() const { return m_totalFighting; }
    int getCurrentPage() const { return m_currentPage; }
    int getLastPage() const { return m_lastPage; }
    XButton* getStartButton() const { return m_pStart; }
    XButton* getSweepButton() const { return m_pSweep; }
    ZZ_TableView* getList() const { return m_pList.get(); }
    engine::LabelTTF* getCountLabel() const { return labelCount; }
    engine::LabelBMFont* getTotalLabel() const { return labelTotalFighting; }
    engine::LabelBMFont* getBossFightingLabel() const { return labelBossFighting; }

private:
    PartnerInfo* partnerAt(int index) const;
    void askPage(int page);
    void updateButtons();
    // The chosen partners that no row of the page shown holds go, with their combat power.
    void dropChosenNotShown();
    // What a start changes before it sends: no close leads to the city, the operating flag, start off.
    void leaveForBattle();
    engine::Dictionary* battleParams() const;

    engine::Node* layerReferList = nullptr;
    engine::LabelTTF* labelStaticCount = nullptr;
    engine::LabelTTF* labelCount = nullptr;
    engine::LabelTTF* labelStaticTotalFighting = nullptr;
    engine::LabelBMFont* labelTotalFighting = nullptr;
    engine::Node* nodeBtnStart = nullptr;
    engine::LabelTTF* labelRemark = nullptr;
    engine::LabelBMFont* labelBossFighting = nullptr;
    engine::LabelTTF* labelFBName = nullptr;
    engine::Sprite* spriteBossLogo = nullptr;
    engine::Node* nodeBossLogo = nullptr;
    engine::LabelTTF* labelBossName = nullptr;
    engine::Sprite* spriteBossFight = nullptr;

    engine::RefPtr<ZZ_TableView> m_pList;
    XButton* m_pStart = nullptr;
    XButton* m_pSweep = nullptr;
    // Chosen partners: user id -> combat power.
    std::map<int, int> m_chosen;
    float m_bossLogoWidth = 0;
    int m_rowCount = 0;
    int m_totalFighting = 0;
    int m_needed = 1;
    engine::RefPtr<TeamWardInfo> m_pWard;
    int m_lastPage = 0;
    int m_currentPage = 0;
    int m_askedPage = 0;
    float m_savedDistance = 0;
    bool m_nextPage = false;
    int m_canSweep = 0;
};
