// LegionInfoPanel: the overview of the player's own legion (view 205, "LegionInfoPanel.ccbi"): badge, name,
// leader, members, experience and level, the usable contribution, the notice, a strip of three legion
// bosses (SnatchGeneralCell; a touched one opens its boss panel, 214), the add button that shows the
// contribution panel (LegionContributionPanel) and the management button (member type other than 3,
// "LEGION_SHOW_LEGION_MANAGEMENT") or the leave button (type 3: asks, then request 15072).
//
// Rules:
// - refresh asks for the legion information (15062); an accepted reply fills the legion record, the legion
//   controller, the player's box costs ("BlessingCost") and the panel; "HasClub" other than 1 only clears
//   the has-legion flags. Each reply replaces the strip, the experience bar, the manage button and the
//   contribution number; the add button is made once.
// - Leaving sets the legion id to -1 at once; an accepted 15072 closes every panel.
// - The contribution log (showLegionConLog, initTabelView) keeps the "DevoteLogs" of a reply that nothing
//   asks for yet, in LegionConLogItem rows.
// Main thread only.
#pragma once

#include "core/model/LegionBossModel.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class KWProgressBar;
class LegionModel;
class XButton;
class XCustomButton;
class ZZ_TableView;

class LegionInfoPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoType = 15062;
    static constexpr int kQuitType = 15072;
    static constexpr int kStripCells = 3;
    static constexpr int kBossCellTag = 1;
    static constexpr int kLogCellTag = 2;
    static constexpr int kCellChildTag = 1;

    static LegionInfoPanel* create(LegionModel* model);
    bool initWithModel(LegionModel* model);
    ~LegionInfoPanel() override;

    void refresh();
    // The frame's close: the base's close, then the add button off and the manage button's touches off.
    void close() override;
    void onLegionInfoBack(engine::Object* reply);
    void initGeneralTableView();
    void setBaseInfo();
    void setNotice();
    void setMyContribution();
    void clickOpenCon();
    void clickManageHander();
    void sureExitLegion();
    void onExitLegionBack(engine::Object* reply);
    void onExitRefused(engine::Object* reply);
    void onContributionInfoBack(engine::Object* reply);
    void registerEvent() {}

    virtual engine::Dictionary* getItemList() const { return m_pLog.get(); }
    virtual void setItemList(engine::Dictionary* log) { m_pLog = log; }
    void cleanRecordLog() { m_pLog = nullptr; }
    void showLegionConLog(engine::Object* reply);
    void initTabelView();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getMemberType() const { return m_memberType; }
    double getJCoinStep() const { return m_jcoinStep; }
    double getCopperStep() const { return m_copperStep; }
    const std::vector<engine::RefPtr<LegionBossModel>>& getBosses() const { return m_bosses; }
    XButton* getManageBtn() const { return m_pManageBtn; }
    KWProgressBar* getExpBar() const { return m_pExpBar; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::LabelTTF* getMembersLabel() const { return m_pMembers; }
    engine::LabelTTF* getNoticeLabel() const { return m_pNotice; }
    engine::LabelTTF* getExpLabel() const { return m_pExpLabel; }
    engine::Sprite* getBadge() const { return m_pBadge; }

private:
    engine::RefPtr<engine::Dictionary> m_pLog;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pNameCaption = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLeaderCaption = nullptr;
    engine::LabelTTF* m_pLeader = nullptr;
    engine::LabelTTF* m_pMembersCaption = nullptr;
    engine::LabelTTF* m_pMembers = nullptr;
    engine::LabelTTF* m_pNoticeCaption = nullptr;
    engine::LabelTTF* m_pNotice = nullptr;
    engine::LabelTTF* m_pContributionCaption = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::Node* m_pManagePlace = nullptr;
    engine::Node* m_pBadgePlace = nullptr;
    LegionModel* m_pModel = nullptr;    // the controller's record, not owned
    KWProgressBar* m_pExpBar = nullptr; // children
    XButton* m_pManageBtn = nullptr;
    engine::LabelBMFont* m_pContribution = nullptr;
    engine::Node* m_pContributionPlace = nullptr;
    engine::Node* m_pExpFrame = nullptr;
    engine::LabelTTF* m_pExpLabel = nullptr;
    engine::LabelTTF* m_pLogCaption = nullptr;
    XCustomButton* m_pAddBtn = nullptr;
    engine::Node* m_pAddPlace = nullptr;
    engine::Node* m_pTableArea = nullptr;
    double m_jcoinStep = 0;
    double m_copperStep = 0;
    ZZ_TableView* m_pTable = nullptr;
    std::vector<engine::RefPtr<LegionBossModel>> m_bosses;
    int m_memberType = 3;
};
