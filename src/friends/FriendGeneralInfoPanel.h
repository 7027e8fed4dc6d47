// FriendGeneralInfoPanel: another player's generals (view 176, "FriendGeneralInfo"): a strip of their
// heads (FriendGeneralInfoCell), and for the chosen one the full picture, name and level, quality star,
// famous or normal frame, four attribute bars and a list of skills and inner technologies
// (FriendGeneralInfoSkill); a touch on a row shows its description tip. It asks for the generals once
// (19008 {"FriendUserId"}), held by the friend record list.
//
// Rules:
// - Only an accepted reply fills the panel; an empty list shows no general.
// - The strip scrolls with more than 4 generals, the skill list with more than 3 rows.
// - Every bar is measured against the attribute limits of the highest level among the player's
//   generals; wit against the force limit (the limit row has none of its own).
// - Skill and inner-technology ids "0" are skipped; an inner technology's value is innerRatioPercent of
//   the general's attribute sum.
// - Any touch hides the tip (claimed, not swallowed); the close goes back to the player's card
//   ("OPEN_FRIENDCARD", with the opener's "setPoint" unless it was 1).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class FriendGeneralInfoCell;
class GeneralModel;
class KWProgressBar;
class SkillDescribe;
class XListView;
class ZZ_TableView;

class FriendGeneralInfoPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGeneralsType = 19008;
    static constexpr int kStripColumns = 4;
    static constexpr int kSkillRowsShown = 3;

    static FriendGeneralInfoPanel* create(int friendUserId, const engine::Point& position);
    ~FriendGeneralInfoPanel() override;
    bool initView(int friendUserId, const engine::Point& position);

    // The inner technologies' percentage of a general whose four attributes add up to sum.
    static int innerRatioPercent(int sum);
    // The close event back to the card.
    static engine::Dictionary* backEvent(int friendUserId, const engine::Point& position);

    void getCheckGeneralResult(engine::Object* reply);
    void showGeneralInfo(int index);
    void setStar(int generalType);
    void clickCell();
    void callBackFun();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getFriendUserId() const { return m_friendUserId; }
    int getCurrentGeneralId() const { return m_currentGeneralId; }
    ZZ_TableView* getGeneralTable() const { return m_pGeneralTable; }
    engine::Array* getSkillRows() const { return m_pSkillRows.get(); }
    SkillDescribe* getSkillTip() const { return m_pSkillTip; }
    // 0 force, 1 wit, 2 leader, 3 speed.
    KWProgressBar* getBar(int i) const { return i >= 0 && i < 4 ? m_pBars[i] : nullptr; }
    FriendGeneralInfoCell* cellAt(int index) const;

    // The layout's nodes and the four bars; a setter replaces the node held.
    VELMO_NODE_PROPERTY(engine::Sprite, mingSprite, m_pMingSprite)
    VELMO_NODE_PROPERTY(engine::Sprite, avatar, m_pAvatar)
    VELMO_NODE_PROPERTY(engine::LabelTTF, name, m_pName)
    VELMO_NODE_PROPERTY(engine::Sprite, star, m_pStar)
    VELMO_NODE_PROPERTY(engine::Node, generalArea, m_pGeneralArea)
    VELMO_NODE_PROPERTY(engine::Node, skillArea, m_pSkillArea)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propertyLable, m_pCaptions[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, skillLable, m_pCaptions[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, forceLabel, m_pCaptions[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, witLabel, m_pCaptions[3])
    VELMO_NODE_PROPERTY(engine::LabelTTF, leaderLabel, m_pCaptions[4])
    VELMO_NODE_PROPERTY(engine::LabelTTF, speedLabel, m_pCaptions[5])
    VELMO_NODE_PROPERTY(KWProgressBar, forceprogress, m_pBars[0])
    VELMO_NODE_PROPERTY(KWProgressBar, witprogress, m_pBars[1])
    VELMO_NODE_PROPERTY(KWProgressBar, leaderprogress, m_pBars[2])
    VELMO_NODE_PROPERTY(KWProgressBar, speedprogress, m_pBars[3])
    VELMO_NODE_PROPERTY(engine::Node, forcecoutainer, m_pBarPlaces[0])
    VELMO_NODE_PROPERTY(engine::Node, witcoutainer, m_pBarPlaces[1])
    VELMO_NODE_PROPERTY(engine::Node, leadercoutainer, m_pBarPlaces[2])
    VELMO_NODE_PROPERTY(engine::Node, speedcoutainer, m_pBarPlaces[3])

private:
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pGeneralTable = nullptr;
    XListView* m_pSkillList = nullptr;
    int m_friendUserId = 0;
    engine::Point m_position;
    engine::RefPtr<engine::Dictionary> m_pCellsByIndex;
    engine::RefPtr<engine::Array> m_pSkillRows;
    int m_currentGeneralId = 0;
    SkillDescribe* m_pSkillTip = nullptr;
    engine::Point m_touchPoint;
    engine::Sprite* m_pMingSprite = nullptr;
    engine::Sprite* m_pAvatar = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Node* m_pGeneralArea = nullptr;
    engine::Node* m_pSkillArea = nullptr;
    // Attributes, skills, force, wit, leader, speed.
    engine::LabelTTF* m_pCaptions[6] = {};
    // Force, wit, leader, speed.
    KWProgressBar* m_pBars[4] = {};
    engine::Node* m_pBarPlaces[4] = {};
};
