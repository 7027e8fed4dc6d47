// RecruitgMessage: one offer of the recruiting hall in detail (view 107, "recruitGMessage.ccbi"): the
// full-body picture, the name in its quality colour, the quality star, the famous or ordinary frame,
// the cost with its currency, the four base stats as bars against the attribute limits, and the skills
// in a strip whose cells open the skill tip. The button recruits (15007); the internal-affairs bonuses
// (15110) are asked when it opens, beside the recruit, and kept.
//
// Rules:
// - The offer is the roster's store entry of the slot (GeneralListModel::getStoreGeneral); a slot with
//   no offer or a type with no configuration row shows an empty panel that recruits nothing.
// - Cost: gold (invite cost type 1) at the discounted price, otherwise JCoin at the configured price;
//   the red cost and the shortage prompt use the price shown. Nothing is taken before a reply.
// - Only a 15007 reply with "flag" 1 changes anything: the general joins the roster, the price shown is
//   taken, the offer is marked recruited, the panel closes and the hub reopens the hall (operation 15).
//   The offer and the price are those of the request (they travel with it), should the store change.
//   "GeneralId" 0 creates no general and takes no currency (the server gave an item in its place).
// - A skill id of 0 is an empty slot of the configuration's skill list, not a skill.
// - One skill tip at a time; any touch on the panel closes it.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralConfig;
class RecruitModel;
class SkillDescribe;
class SkillcfgInfo;
class XButton;
class ZZ_TableView;

class RecruitgMessage : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRecruitType = 15007;
    static constexpr int kInternalAffairsType = 15110;
    // The hub's operation that opens the recruiting hall.
    static constexpr int kHallOperation = 15;

    static RecruitgMessage* create(int buildingId, int slot);
    bool initView(int buildingId, int slot);
    // Opens view 107 (framed under "generalInfo" by its catalog row); from the hall, its return reopens
    // the hall.
    static void showPanel(int buildingId, int slot, bool fromHall);

    void setStar(int generalType);
    void updateNameAndLevel(int slot);
    void updateGeneralBase(int value, int limit, engine::Node* anchor, engine::LabelTTF* label,
                           const char* textKey, int index);
    void refreshDic(int slot);
    void initTableView();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    void goToRecruitGeneral();
    void OkCallBack();
    void onRecruitGeneralCallBack(engine::Object* reply);
    void getInternalAffairsInfo(engine::Object* reply);
    void backtoRecruitView();

    // The goods a recruit with no new general gives: "11" and the type in at least two digits.
    static int goodsOfType(int generalType);

    RecruitModel* offer() const;
    int getBuildingId() const { return m_buildingId; }
    int getSlot() const { return m_slot; }
    engine::Array* getSkills() const { return m_pSkills.get(); }
    engine::Dictionary* getInternalAffairs() const { return m_pAffairs.get(); }
    bool hasInternalAffairs() const { return m_affairsRead; }
    SkillDescribe* getOpenTip() const { return m_pTip; }
    XButton* getRecruitButton() const { return m_pRecruit; }
    ZZ_TableView* getSkillTable() const { return m_pTable; }
    const engine::Rect& getStripFrame() const { return m_stripFrame; }
    // The bound layout children.
    VELMO_NODE_PROPERTY(engine::Sprite, MingSprite, m_pFrame)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralSprite, m_pWhole)
    VELMO_NODE_PROPERTY(engine::LabelTTF, cosume, m_pCost)
    VELMO_NODE_PROPERTY(engine::Node, dismissNode, m_pPlace)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralProp, m_pPropHeading)
    VELMO_NODE_PROPERTY(engine::Node, propLayer, m_pPropLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ForceLabel, m_statLabels[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, WitLabel, m_statLabels[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, LeaderLabel, m_statLabels[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, SpeedLabel, m_statLabels[3])
    VELMO_NODE_PROPERTY(engine::Node, progressNode1, m_statAnchors[0])
    VELMO_NODE_PROPERTY(engine::Node, progressNode2, m_statAnchors[1])
    VELMO_NODE_PROPERTY(engine::Node, progressNode3, m_statAnchors[2])
    VELMO_NODE_PROPERTY(engine::Node, progressNode4, m_statAnchors[3])
    VELMO_NODE_PROPERTY(engine::LabelTTF, skillLabel, m_pSkillHeading)
    VELMO_NODE_PROPERTY(engine::Node, Skillcoutainer, m_pSkillArea)
    // Never bound to a child of the layout.
    VELMO_NODE_PROPERTY(engine::Node, skillNormalLayer, m_pSkillNormalLayer)
    VELMO_NODE_PROPERTY(engine::Sprite, coinSprite, m_pCoin)

private:
    void closeTip();
    SkillcfgInfo* skillAt(int index) const;
    void hallRoad();

    int m_buildingId = 0;
    int m_slot = 0;
    int m_force = 0;
    int m_leader = 0;
    int m_wit = 0;
    int m_speed = 0;
    bool m_affairsRead = false;
    engine::RefPtr<engine::Array> m_pSkills;
    engine::RefPtr<engine::Dictionary> m_pAffairs;
    SkillDescribe* m_pTip = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pWhole = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pPlace = nullptr;
    engine::LabelTTF* m_pPropHeading = nullptr;
    engine::Node* m_pPropLayer = nullptr;
    engine::LabelTTF* m_pSkillHeading = nullptr;
    engine::Node* m_pSkillArea = nullptr;
    engine::Node* m_pSkillNormalLayer = nullptr;
    engine::Sprite* m_pCoin = nullptr;
    engine::Sprite* m_pStar = nullptr;
    std::array<engine::LabelTTF*, 4> m_statLabels{};
    std::array<engine::Node*, 4> m_statAnchors{};
    XButton* m_pRecruit = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::Rect m_stripFrame;
    engine::Point m_touchPoint;
};
