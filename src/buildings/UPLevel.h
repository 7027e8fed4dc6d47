// UPLevel: the upgrade of the lord's mansion (view 101, "UIUPLevel2.ccbi"): the mansion's picture at the
// next level, the target text with the "L" badge of the next level, the copper cost of the next level and
// a table of four yields (copper, soldiers, training experience, soldier room) with their current, next
// and highest values, two columns of two rows. Its button sends 13010 {"BuildingId", "StartTimeStamp"};
// the mansion rises at once on the reply, there is no countdown.
//
// Rules:
// - Whatever building the hub selected, the panel shows and upgrades the lord's mansion: the request
//   names the mansion record's own id (the first type-1 record), so request, picture and the local rise
//   name one building; without a record the id the panel was given goes.
// - Cost = the interior bonus of type 7 on the next level's HomeUpCost, cut toward zero; computed again
//   at the click. Copper strictly below the cost: no request, the copper shortage prompt (kind 3) whose
//   second answer gives the button back; the cost label keeps the shortage look (15, 1006) once shown.
// - The button is off from the click until the reply or the time-out. Only "flag" 1 raises the level:
//   the level + 1, "SHOGUN_UPGRADE", the copper from body "Coin3" when the body has it (else kept);
//   below the highest level the rows and texts of the new level and the level-up effect, at the highest
//   level the panel closes. Any other reply: the server's message; level, copper and view stay.
// - The badge reads "L" + the next level; the yields come from "config/city/tb_cfg_build_up.plist".
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class BuildingCfgModel;
class XButton;
class ZZ_TableView;

class UPLevel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kUpgradeType = 13010;
    static constexpr int kMansionType = 1;
    static constexpr int kFirstCellTag = 1001;
    static constexpr int kSecondCellTag = 1002;

    static UPLevel* create(long buildingId);
    ~UPLevel() override;
    using BaseView::init;
    bool init(long buildingId);
    void initView(int);
    static const char* getCCBIFile(short kind);
    void showShugunInfo();
    void InitializeView(engine::Object*);
    void initInfo();
    void updateInfo();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}
    void updateView(engine::Dictionary*) {}

    void toUPClick();
    void showclose();
    void showCopperNotEnough() { toUPClick(); }
    void gotoUpgradingView();
    void upgradingCallBack(engine::Object* reply);
    void onFrameClosed() override;
    void pointUpgrateBtn();
    void PointNewUpgradeBtn() {}

    // The copper the upgrade to the level after level costs (the interior bonus applied, cut toward 0).
    static int costOfNextLevel(int level);
    // The mansion's picture at pictureLevel scaled to widthNode's width, the target text of the type and
    // the badge "L" + badgeLevel behind it (the tablet's scale and spacing differ).
    static void showMansion(engine::Sprite* logo, engine::Node* widthNode, engine::LabelTTF* target,
                            engine::LabelBMFont* badge, int type, int pictureLevel, int badgeLevel);
    // The id the request names: the mansion record's, else the given one.
    long requestBuildingId() const;

    long getBuildingId() const { return m_buildingId; }
    engine::Array* getRows() const { return m_rows.get(); }
    ZZ_TableView* getTableView() const { return m_tableView; }
    XButton* getUpgradeButton() const { return m_upgradeButton; }
    engine::Sprite* getbuildLogo() const { return m_pBuildLogo; }
    engine::LabelTTF* getupTolevelText() const { return m_pUpToLevelText; }
    engine::LabelTTF* getmiliSupply() const { return m_pCost; }
    engine::Sprite* getmiliSupplySprite() const { return m_pCostIcon; }
    engine::Node* getUpLevelNode() const { return m_pUpLevelNode; }
    engine::LabelBMFont* getLvelFont() const { return m_pLevelFont; }

private:
    void onUpgradeRefused(engine::Object* reply);
    // The reply's common end: the guide state, the button back.
    void endOfReply();
    void onRequestGone(float);

    long m_buildingId = 0;
    engine::Node* m_pRoot = nullptr;        // child
    engine::Sprite* m_pBuildLogo = nullptr; // children of the layout
    engine::LabelTTF* m_pUpToLevelText = nullptr;
    engine::LabelTTF* m_pNeedLabel = nullptr;
    engine::Sprite* m_pCostIcon = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pUpLevelNode = nullptr;
    engine::Sprite* m_pDraftCopperSprite = nullptr;
    engine::Node* m_pDraftCopperNode = nullptr;
    engine::Sprite* m_pSpeedCopperSprite = nullptr;
    engine::Node* m_pSpeedCopperNode = nullptr;
    engine::Node* m_pLine = nullptr;
    engine::Sprite* m_pSoldierSprite = nullptr;
    engine::Node* m_pBuildNode = nullptr;
    engine::Node* m_pBuildCellNode = nullptr;
    engine::Node* m_pBuildLayer = nullptr;
    engine::Node* m_pBuildCellLayer = nullptr;
    engine::Node* m_pBgScale = nullptr;
    engine::LabelBMFont* m_pLevelFont = nullptr;
    engine::Node* m_pTableArea = nullptr;
    engine::Node* m_pColumnTemplate = nullptr;
    engine::Node* m_pLogoWidth = nullptr;
    short m_layoutKind = 1;
    int m_copper = 0;
    engine::RefPtr<BuildingCfgModel> m_nextLevelRow;
    XButton* m_upgradeButton = nullptr;  // child of the layout
    ZZ_TableView* m_tableView = nullptr; // child of the table area
    engine::RefPtr<engine::Array> m_rows;
};
