// FriendCardPanel: another player's card (view 175, "FriendCard"): portrait, level, name, camp, talent
// line, rank, legion, number of generals, the medals (a list of MedalCell) and a button that shows the
// player's generals. It asks for the card itself (19007 {"FriendUserId"}) and, for the button, the
// generals count (19012).
//
// Rules:
// - Only an accepted reply changes the card. A legion name that is empty reads "NoCorps".
// - The generals button is on exactly when the player has generals; a 19012 answer of 0 generals shows
//   "noGeneraTip" and takes it away, any other opens the player's generals (553, details and skills).
// - Each medal's description is the name of the last buff of its own list; a medal without buffs has
//   none.
// - The card is recorded as the friend controller's last opened user; backtoLuckNotice returns to the
//   lucky-records list it was opened from (or closes every panel when the stored pair is bad).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XButtonExt;
class ZZ_TableView;

class FriendCardPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCardType = 19007;
    static constexpr int kGeneralsType = 19012;

    static FriendCardPanel* create(int userId, const engine::Point& point);
    ~FriendCardPanel() override;
    bool initCard(int userId, const engine::Point& point);

    void getFriendCardInfo(engine::Object* reply);
    void friendGeneraInfo(engine::Object* = nullptr);
    void getGeneralInfo(engine::Object* reply);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void backtoLuckNotice();
    // The description of each medal: the name of the last buff of its list, empty without buffs.
    static std::vector<std::string> medalDescriptions(const std::vector<int>& medalIds);

    int getUserId() const { return m_userId; }
    const engine::Point& getPoint() const { return m_point; }
    // The layout's nodes; a setter replaces the node held.
    VELMO_NODE_PROPERTY(engine::Sprite, Camp, m_pCamp)
    VELMO_NODE_PROPERTY(engine::Sprite, Avatar, m_pAvatar)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Level, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, HonourLabel, m_pHonourLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RankLabel, m_pRankLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ClubNameLabel, m_pClubNameLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralNumLabel, m_pGeneralNumLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, BuildingNumLabel, m_pBuildingNumLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, VipLevel, m_pVipLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Honour, m_pHonour)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Rank, m_pRank)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ClubName, m_pClubName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralNum, m_pGeneralNum)
    VELMO_NODE_PROPERTY(engine::LabelTTF, BuildingNum, m_pBuildingNum)
    VELMO_NODE_PROPERTY(engine::Node, LocateNode, m_pLocateNode)
    engine::LabelBMFont* getLevelLabel() const { return m_pLevelFont; }
    XButtonExt* getGeneralsButton() const { return m_pGeneralsButton; }
    ZZ_TableView* getMedalTable() const { return m_pMedalTable; }

private:
    int m_userId = 0;
    engine::Point m_point;
    XButtonExt* m_pGeneralsButton = nullptr;
    engine::Sprite* m_pCamp = nullptr;
    engine::Sprite* m_pAvatar = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pHonourLabel = nullptr;
    engine::LabelTTF* m_pRankLabel = nullptr;
    engine::LabelTTF* m_pClubNameLabel = nullptr;
    engine::LabelTTF* m_pGeneralNumLabel = nullptr;
    engine::LabelTTF* m_pBuildingNumLabel = nullptr;
    engine::LabelTTF* m_pVipLevel = nullptr;
    engine::LabelTTF* m_pHonour = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pClubName = nullptr;
    engine::LabelTTF* m_pGeneralNum = nullptr;
    engine::LabelTTF* m_pBuildingNum = nullptr;
    engine::Node* m_pLocateNode = nullptr;
    engine::LabelBMFont* m_pLevelFont = nullptr;
    engine::Sprite* m_pRoleType = nullptr;
    engine::Node* m_pMedalArea = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    ZZ_TableView* m_pMedalTable = nullptr;
    int m_selectedMedal = 0;
    std::vector<std::string> m_medalDescs;
    std::vector<int> m_medalIds;
    engine::RefPtr<engine::Array> m_pMedalList;
};
