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

#include "ui/BaseView.h"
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

    int getUserId() const { return m_userId; }
    int getSelectedMedal() const { return m_selectedMedal; }
    const std::vector<std::string>& getMedalNames() const { return m_medalNames; }
    const std::vector<int>& getMedalIds() const { return m_medalIds; }
    ZZ_TableView* getTable() const { return m_table; }
    KWProgressBar* getExpBar() const { return m_pExpBar; }
    XButtonExt* getGeneralsButton() const { return m_pGeneralsButton; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getHonourLabel() const { return m_pTalent; }
    engine::LabelTTF* getRankLabel() const { return m_pRankCaption; }
    engine::LabelTTF* getClubNameLabel() const { return m_pClubCaption; }
    engine::LabelTTF* getBuildingNumLabel() const { return m_pBuildingCaption; }
    engine::LabelTTF* getRank() const { return m_pRank; }
    engine::LabelTTF* getClubName() const { return m_pClubName; }
    engine::LabelTTF* getGeneralNum() const { return m_pGeneralNum; }
    engine::LabelTTF* getBuildingNum() const { return m_pBuildingNum; }
    engine::Sprite* getAvatar() const { return m_pAvatar; }
    engine::Sprite* getCamp() const { return m_pCamp; }
    engine::Sprite* getRoleIcon() const { return m_pRoleIcon; }
    engine::LabelBMFont* getLevelBadge() const { return m_pLevelBadge; }

private:
    bool initView(int userId);
    void readMedals();

    engine::Node* m_root = nullptr;
    int m_userId = 0;
    engine::Sprite* m_pCamp = nullptr;
    engine::Sprite* m_pAvatar = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTalent = nullptr;
    engine::LabelTTF* m_pRankCaption = nullptr;
    engine::LabelTTF* m_pClubCaption = nullptr;
    engine::LabelTTF* m_pGeneralCaption = nullptr;
    engine::LabelTTF* m_pBuildingCaption = nullptr;
    engine::LabelTTF* m_pVipLevel = nullptr;
    engine::LabelTTF* m_pHonour = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pClubName = nullptr;
    engine::LabelTTF* m_pGeneralNum = nullptr;
    engine::LabelTTF* m_pBuildingNum = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::Node* m_pLocateNode = nullptr;
    KWProgressBar* m_pExpBar = nullptr;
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
