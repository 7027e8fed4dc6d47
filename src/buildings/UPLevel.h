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
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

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
    void close() override;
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
    // The layout's members by tag (0, 1, 7 to 21); each setter keeps the new node and lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, buildLogo, m_pBuildLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, upTolevelText, m_pUpToLevelText)
    VELMO_NODE_PROPERTY(engine::Sprite, miliSupplySprite, m_pCostIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, miliSupply, m_pCost)
    VELMO_NODE_PROPERTY(engine::Node, UpLevelNode, m_pUpLevelNode)
    VELMO_NODE_PROPERTY(engine::Sprite, draftCopperSprite, m_pDraftCopperSprite)
    VELMO_NODE_PROPERTY(engine::Node, DraftCopperNode, m_pDraftCopperNode)
    VELMO_NODE_PROPERTY(engine::Sprite, speedCopperSprite, m_pSpeedCopperSprite)
    VELMO_NODE_PROPERTY(engine::Node, SpeedCopperNode, m_pSpeedCopperNode)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, Line, m_pLine)
    VELMO_NODE_PROPERTY(engine::Sprite, soldierSprite, m_pSoldierSprite)
    VELMO_NODE_PROPERTY(engine::Layer, BuildNode, m_pBuildNode)
    VELMO_NODE_PROPERTY(engine::Layer, BuildCellNode, m_pBuildCellNode)
    VELMO_NODE_PROPERTY(engine::Layer, BuildLayer, m_pBuildLayer)
    VELMO_NODE_PROPERTY(engine::Layer, BuildCellLayer, m_pBuildCellLayer)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, bgScale, m_pBgScale)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, LvelFont, m_pLevelFont)

private:
    void onUpgradeRefused(engine::Object* reply);
    // The reply's common end: the guide state, the button back.
    void endOfReply();
    void onRequestGone(float);

    long m_buildingId = 0;
    engine::Node* m_pRoot = nullptr;             // child
    engine::RefPtr<engine::Sprite> m_pBuildLogo; // children of the layout
    engine::RefPtr<engine::LabelTTF> m_pUpToLevelText;
    engine::LabelTTF* m_pNeedLabel = nullptr;
    engine::RefPtr<engine::Sprite> m_pCostIcon;
    engine::RefPtr<engine::LabelTTF> m_pCost;
    engine::RefPtr<engine::Node> m_pUpLevelNode;
    engine::RefPtr<engine::Sprite> m_pDraftCopperSprite;
    engine::RefPtr<engine::Node> m_pDraftCopperNode;
    engine::RefPtr<engine::Sprite> m_pSpeedCopperSprite;
    engine::RefPtr<engine::Node> m_pSpeedCopperNode;
    engine::RefPtr<engine::Scale9Sprite> m_pLine;
    engine::RefPtr<engine::Sprite> m_pSoldierSprite;
    engine::RefPtr<engine::Layer> m_pBuildNode;
    engine::RefPtr<engine::Layer> m_pBuildCellNode;
    engine::RefPtr<engine::Layer> m_pBuildLayer;
    engine::RefPtr<engine::Layer> m_pBuildCellLayer;
    engine::RefPtr<engine::Scale9Sprite> m_pBgScale;
    engine::RefPtr<engine::LabelBMFont> m_pLevelFont;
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
