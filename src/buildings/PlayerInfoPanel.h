// PlayerInfoPanel: a player's card (view 280, "playerInfoTitle", "PlayerInfo.ccbi"): avatar, name, level
// badge, camp and role icons, the talent line, rank, legion, number of generals, the experience bar (own
// card only), the button to the generals and the medal list (MedalCell rows, four in view). It asks 13003
// for the user id it was built with and fills itself from the reply.
//
// Rules:
// - Only a flag-1 reply fills the card; a refused one leaves the layout's texts and an empty list. A key
//   the reply lacks leaves what it would set as it is.
// - "UserIcon" and "UserCamp" enter picture names only as integers; server text goes into plain labels.
// - A sheet that cannot be read ("icon.plist", then "playerPanel.plist") ends the filling there.
// - A medal's name is that of the last buff of its kind (commonCfg "MedalBuff"), or the name of the
//   medal before it when the kind has none.
// - Closing drops the pending 13003.
// Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/KWProgressBar.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class KWProgressBar;
class XButtonExt;
class ZZ_TableView;

class PlayerInfoPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCardType = 13003;
    static constexpr int kVisibleRows = 4;
    static constexpr int kMedalTag = 0;
    // The window callBackFun closes first; no panel of the game stands under it.
    static constexpr int kCardWindow = 105;

    // userId 0 or less: the logged-in player's.
    static PlayerInfoPanel* create(int userId);
    ~PlayerInfoPanel() override;

    void getPlayerInfo(engine::Object* reply);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void generaInfo(engine::Object* sender);
    // The close callback of a card opened from the lucky-records list: back to that list (view 108)
    // when "LNType" is 1 or 2 and "LNBuildId" a listed building.
    void backtoLuckNotice();
    // Opens the logged-in player's own card as view 280 (by its catalog row, or from the lucky list by
    // its row "own card from the lucky list", whose return goes back there); the card shown, or null.
    static PlayerInfoPanel* openOwnCard(bool fromLuckNotice);
    // Closes the card window (105) and opens a new own card as view 280. Nothing calls it.
    void callBackFun();

    int getUserId() const { return m_userId; }
    int getSelectedMedal() const { return m_selectedMedal; }
    const std::vector<std::string>& getMedalNames() const { return m_medalNames; }
    const std::vector<int>& getMedalIds() const { return m_medalIds; }
    ZZ_TableView* getTable() const { return m_table; }
    XButtonExt* getGeneralsButton() const { return m_pGeneralsButton; }
    VELMO_NODE_PROPERTY(engine::Sprite, Camp, m_pCamp)
    VELMO_NODE_PROPERTY(engine::Sprite, Avatar, m_pAvatar)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Level, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, HonourLabel, m_pTalent)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RankLabel, m_pRankCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ClubNameLabel, m_pClubCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralNumLabel, m_pGeneralCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, BuildingNumLabel, m_pBuildingCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, VipLevel, m_pVipLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Honour, m_pHonour)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Rank, m_pRank)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ClubName, m_pClubName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralNum, m_pGeneralNum)
    VELMO_NODE_PROPERTY(engine::LabelTTF, BuildingNum, m_pBuildingNum)
    VELMO_NODE_PROPERTY(engine::Node, LocateNode, m_pLocateNode)
    VELMO_NODE_PROPERTY(KWProgressBar, ExpBar, m_pExpBar)
    engine::Sprite* getRoleIcon() const { return m_pRoleIcon; }
    engine::LabelBMFont* getLevelBadge() const { return m_pLevelBadge; }

private:
    bool initView(int userId);
    void readMedals();

    engine::Node* m_root = nullptr;
    int m_userId = 0;
    engine::RefPtr<engine::Sprite> m_pCamp;
    engine::RefPtr<engine::Sprite> m_pAvatar;
    engine::RefPtr<engine::LabelTTF> m_pLevel;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pTalent;
    engine::RefPtr<engine::LabelTTF> m_pRankCaption;
    engine::RefPtr<engine::LabelTTF> m_pClubCaption;
    engine::RefPtr<engine::LabelTTF> m_pGeneralCaption;
    engine::RefPtr<engine::LabelTTF> m_pBuildingCaption;
    engine::RefPtr<engine::LabelTTF> m_pVipLevel;
    engine::RefPtr<engine::LabelTTF> m_pHonour;
    engine::RefPtr<engine::LabelTTF> m_pRank;
    engine::RefPtr<engine::LabelTTF> m_pClubName;
    engine::RefPtr<engine::LabelTTF> m_pGeneralNum;
    engine::RefPtr<engine::LabelTTF> m_pBuildingNum;
    engine::Node* m_pButtonHolder = nullptr;
    engine::RefPtr<engine::Node> m_pLocateNode;
    engine::RefPtr<KWProgressBar> m_pExpBar;
    engine::LabelBMFont* m_pLevelBadge = nullptr;
    engine::Sprite* m_pRoleIcon = nullptr;
    XButtonExt* m_pGeneralsButton = nullptr;
    ZZ_TableView* m_table = nullptr;
    engine::Node* m_pListArea = nullptr;
    int m_selectedMedal = -1;
    std::vector<std::string> m_medalNames;
    std::vector<int> m_medalIds;
    engine::RefPtr<engine::Array> m_medalList;
};
