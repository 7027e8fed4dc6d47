// BattleReportPanel: the defence reports ("BattleReport.ccbi" by tag): the second tab of the battle
// entry panel (349), and the defence-report window (view 400) the city opens once it has read them.
// The reports other players' attacks left, highest id first (BattleReportCell, four in view, scrolling
// from five), and for the selected one what the attacker took (BattleReportReward) and lost
// (BattleReportLoss); the strike-back at the attacker.
//
// Rules:
// - The tab's refresh asks 92009 with no spinner; an accepted reply rebuilds the report list
//   (BattleReportControl), the rows and the first row's selection; a refusal keeps what is shown and
//   says nothing. The table owns its cells: a rebuild keeps none of the old ones.
// - The strike-back button (built off) follows the selected report of kinds 1 to 6: on exactly when it
//   may be struck back ("Revenge" 1); another kind leaves it as it is.
// - Striking back: with protection left, "gongChengTip" first; then the cost of fight type 102
//   ("BBfangkangTip"); too few action points "xingdonglibugouTip0"; else the battle login and 93001
//   {"targetUserId", "targetServerId", "fromType": 2, "BattleReportId"} on the battle connection; only an
//   accepted reply enters the battle (type 3). Nothing without a selected report. The report selected
//   when the login goes is the one struck back at, whichever row is chosen by its answer.
// - Making the selected attacker a foe (the foe button, on while a report is selected): for an attacker
//   who is a friend ("IsFriend" not 0) the "isFriend" question first; then 19019 {"UserId": the
//   attacker's id as decimal text}. Accepted: "becomeEnemiesTip" once, with the name of the attacker
//   the request named, then 92009 again: an accepted one rebuilds the list as the refresh does, a
//   refused or unanswered one keeps what is shown. A refused 19019 shows the server's message and
//   keeps what is shown.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class BattleReportCell;
class BattleReportLoss;
class BattleReportModel;
class BattleReportReward;
class XButton;
class ZZ_TableView;

class BattleReportPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kReportRequest = 92009;
    static constexpr int kStrikeBackRequest = 93001;
    static constexpr int kStrikeBackFightType = 102;
    static constexpr int kMakeFoeRequest = 19019;
    static constexpr int kListTag = 1000;
    static constexpr int kInView = 4;
    // The page's size inside its framed window (before its layout is read).
    static constexpr float kPageWidth = 800;
    static constexpr float kPageHeight = 480;

    // The caller holds the one reference.
    BattleReportPanel();
    ~BattleReportPanel() override;
    static BattleReportPanel* create();
    void initView();
    // The tab's callback: asks 92009.
    void callBattleReportFromService(engine::Object* sender = nullptr);
    void getBattleReportFromService(engine::Object* reply);
    // Shows the report list as it is: copies it, rebuilds the rows, selects the first.
    void showReports();
    void setDefClick();
    void initTabelView();
    void setDefClickEx();
    void setButtonState(BattleReportModel* report);
    // The selected report's rewards, losses, attacker and buttons shown (nothing without one).
    void showSelected();
    void helpClick();
    void clickOkButton();
    void beginPVC();
    void onLoginBattlePVC(engine::Object* reply);
    void onGetPVCinfo(engine::Object* reply);
    void isFriend();
    void callFuncEvenge();
    void voidCallFunc() {}
    void onLoginBattlePVCByEvenge(engine::Object* reply);
    void updateButtonState(engine::Object* reply);
    void setSelectedByIndex(int index);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    bool isViewBuilt() const { return m_pRoot != nullptr; }
    BattleReportModel* getSelected() const { return m_pSelected; }
    int getSelectedAttacker() const { return m_attacker; }
    XButton* getStrikeBackButton() const { return m_pHelp; }
    XButton* getFoeButton() const { return m_pFoe; }
    ZZ_TableView* getList() const { return m_pList.get(); }
    BattleReportReward* getRewardList() const { return m_pReward; }
    BattleReportLoss* getLossList() const { return m_pLoss; }
    engine::Array* getShownReports() const { return m_pShown.get(); }
    BattleReportCell* cellAtRow(int row) const;

private:
    engine::Node* m_pRoot = nullptr;
    BattleReportModel* m_pSelected = nullptr;
    XButton* m_pHelp = nullptr;
    XButton* m_pFoe = nullptr;
    engine::Node* m_pFoePlace = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
    engine::Node* m_pPlaceholder = nullptr;
    BattleReportReward* m_pReward = nullptr;
    BattleReportLoss* m_pLoss = nullptr;
    engine::LabelTTF* m_pHeading = nullptr;
    engine::LabelTTF* m_pAttackLoss = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    engine::Node* m_pRewardPlace = nullptr;
    engine::Node* m_pLossPlace = nullptr;
    int m_attacker = 0;
    engine::RefPtr<engine::Array> m_pShown;
};
