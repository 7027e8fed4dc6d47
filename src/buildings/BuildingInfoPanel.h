// BuildingInfoPanel: the building information panel (view 100, "infoTitle") for one building id.
//
// Rules:
// - Whichever building it is opened for (its id is kept), it presents the lord's mansion (type 1) at the
//   player's lord's-mansion level: the name "buildName1", the description "buildDes1", the level badge
//   "L%d" right after the name (lowered by 18 % of the name's height, 21 % on a tablet), the type-1
//   logo at that level fitted to the width of tag 7, and four bars of the current lord's-mansion row
//   against the highest (copper speed, training experience, soldier speed, soldier storage at tags 30
//   to 33), all in "BuildingInfoView4". A child missing from the layout is logged and skipped.
// - Layouts by type (getCCBIFile): 1 "BuildingInfoView4"; 2, 5, 7, 8, 10, 14 "BuildingInfoView1";
//   3, 4, 9, 11, 12, 13, 15, 16, 18 "BuildingInfoView2"; 6 "BuildingInfoView5"; 19 "BuildingInfoView3";
//   any other type none. Only the first is ever shown.
// - Rows (nothing in the city fills them), by the presented type: 1 a BuildingCell with "cur/max"; the
//   soldier rows of types 6 and 7 are never reached. A soldier type's close-button call (toClick) asks
//   to dismiss its wounded ("hurtsoldier" with the row's amount, then 15104); only a flag-1 reply
//   zeroes that soldier type; while 15104 is out the screen takes no touch.
// - The soldier tip: choosing a row of a type-6 building whose logo the last touch fell on shows a
//   SoldierInfoTip (tag 100 of the layout root) at the touch for that soldier at its level in the tip
//   levels; another choice takes the shown tip away first, and so does a touch outside the table-view
//   layer (with none, any touch).
// - The panel claims every touch at the grade-1 menu priority without swallowing, so the frame's
//   controls below it still see the touch. Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
} // namespace engine
class BuildingSoilderCell;
class KWProgressBar;

class BuildingInfoPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kHurtType = 15104;
    static constexpr int kTipTag = 100;
    static constexpr int kTestBarTag = 100000;
    // The lord's mansion's bar places, tagged 30 to 33.
    static constexpr int kBarTags = 30;
    static constexpr int kBarCount = 4;

    static BuildingInfoPanel* create(long buildingId);
    ~BuildingInfoPanel() override;

    // The layout of a building type, null for a type without one.
    static const char* getCCBIFile(int type);
    // The amount text of a soldier row.
    static std::string amountText(int amount);

    long getBuildingId() const { return m_buildingId; }
    int getShownType() const { return m_type; }
    int getShownLevel() const { return m_level; }
    engine::Node* getRoot() const { return m_pRoot; }
    // The panel's nodes: logo (0), name (1) and description (2) from the layout; the others are only
    // reached through their accessors. Each setter keeps the new node and lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, buildLogo, m_pLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, buildLvText, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, buildDesText, m_pDescription)
    VELMO_NODE_PROPERTY(engine::Node, yeildLimit, m_pYeildLimit)
    VELMO_NODE_PROPERTY(engine::Sprite, yeildLimitLogo, m_pYeildLimitLogo)
    VELMO_NODE_PROPERTY(engine::Node, yeildSpeed, m_pYeildSpeed)
    VELMO_NODE_PROPERTY(engine::Sprite, yeildSpeedLogo, m_pYeildSpeedLogo)
    VELMO_NODE_PROPERTY(engine::Layer, tableViewLayer, m_pTableLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, techText, m_pTechText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, techNum, m_pTechNum)
    engine::LabelBMFont* getLevelBadge() const { return m_pBadge; }
    const std::vector<KWProgressBar*>& getBars() const { return m_bars; }

    // The rows' keys and their data (dictionary by decimal key); nothing in the city sets them.
    void setRows(const std::vector<int>& keys, engine::Dictionary* data);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // Soldier levels (decimal texts) by integer soldier type, for the tip; nothing in the city sets them.
    void setTipLevels(engine::Dictionary* levels) { m_pTipLevels = levels; }
    engine::Node* getTip() const { return m_pTip.get(); }

    // The soldier row's close button: asks to dismiss that type's wounded soldiers.
    void toClick(engine::Object* soldierType);
    void OkButtonCallBack();
    void CancelCallBack() {}
    void HurtInfoCallBack(engine::Object* reply);
    void onHurtRefused(engine::Object* reply);
    // The training-count bar's reply (nothing in the city asks it or gives the panel a bar): on flag 1
    // "SpecializationCount" with "TrainNum" of "MaxTrainNum", the bar at the maximum.
    void getGeneralTrainCount(engine::Object* reply);
    void setTrainBar(KWProgressBar* bar);
    int getHurtType() const { return m_hurtType; }
    // The panel's own bar of tag 100000, when there is one, to 1000 (next 0, maximum 0: kept).
    void testBar();
    // Stops the node's actions and takes it off its parent.
    void reMoveAction(engine::Node* node);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool initView(long buildingId);
    void showViewInfoPhoto();

    long m_buildingId = 0;
    int m_type = 1;
    int m_level = 0;
    std::vector<int> m_rowKeys;
    engine::RefPtr<engine::Dictionary> m_pRowData;
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::Sprite> m_pLogo;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pDescription;
    engine::RefPtr<engine::Node> m_pYeildLimit;
    engine::RefPtr<engine::Sprite> m_pYeildLimitLogo;
    engine::RefPtr<engine::Node> m_pYeildSpeed;
    engine::RefPtr<engine::Sprite> m_pYeildSpeedLogo;
    engine::RefPtr<engine::LabelTTF> m_pTechText;
    engine::RefPtr<engine::LabelTTF> m_pTechNum;
    engine::LabelBMFont* m_pBadge = nullptr;
    engine::Node* m_pLogoFrame = nullptr;
    engine::Node* m_pBarPlaces[kBarCount] = {};
    std::vector<KWProgressBar*> m_bars;
    int m_hurtType = 0;
    engine::Point m_touchPoint;
    engine::WeakPtr<engine::Node> m_pTip;
    engine::RefPtr<engine::Dictionary> m_pTipLevels;
    engine::RefPtr<engine::Layer> m_pTableLayer;
    engine::WeakPtr<KWProgressBar> m_pTrainBar;
};
