// SiegeAttack: the siege panel (view 402, "SiegeAttack.ccbi" in the standard frame titled "quickFun5"),
// opened by id from the battle modes and after a siege battle to fight on; its refresh runs once it is
// shown.
//
// Rules:
// - 91018 lists the opponents ("OpList", in server order), the raids left ("RestTimes"), whether more
//   can be bought ("CanBuy") and the seconds to the next refresh ("CdTime"). An accepted list replaces
//   the opponents (none: both lists go empty and the buttons off); the first opponent that can be
//   raided ("Fighting" 1 or more) becomes the choice, else the choice stays. An entry whose user id is
//   not a whole number within 32 bits is no opponent.
// - The opponents stand four to a view (scrolling from five, narrowed and centred below four), the
//   chosen one's rewards three to a view (scrolling from four, centred below three); choosing another
//   rebuilds the rewards and the buttons.
// - Buttons by raids left and "CanBuy": raids left: fight (on when the choice can be raided), no buy;
//   none and "CanBuy" 1: buy only; none and "CanBuy" 0: fight, on by the choice's "Fighting" (1 on,
//   0 off, else as it was); otherwise the fight button as it was.
// - The countdown to the refresh ends in a new 91018 (with a purchase or another request under way, at
//   the first tick after it ends); it stops once that list has gone, whatever its answer. The refresh brought
//   forward (91018 {"Speed": 1}) and a purchase of raids (91031 {"CdType": 2}) are confirmed first, priced
//   through the gold discount of fight type 2 and never sent without the gold; the gold goes only on an
//   accepted reply.
// - The raid: 93001 {"targetUserId", "fromType": 1} on the battle connection (after a confirmation while
//   the player's own protection runs), naming the opponent chosen when the fight button was pressed,
//   and sent only while a list holds him (a list that came meanwhile may have chosen another); accepted, the
//   protection ends, every panel closes and the raid battle starts; a refusal starts nothing.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
} // namespace engine
class SnatchInfo;
class UserFightCell;
class XButton;
class XCustomButton;
class ZZ_TableView;

class SiegeAttack : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = ViewIds::kSiegeAttack;
    static constexpr int kListRequest = 91018;
    static constexpr int kBuyRequest = 91031;
    static constexpr int kRaidRequest = 93001;
    static constexpr int kFightType = 2;
    static constexpr int kOpponentTag = 1;
    static constexpr int kRewardTag = 2;

    ~SiegeAttack() override;
    static SiegeAttack* create();
    bool init() override;
    void refresh();
    int getRefreshes() const { return m_refreshes; }
    void onSnatchModelCallBack(engine::Object* reply);
    void initGeneralTableView();
    void initPatchTableView();
    void updateButton(int index);
    void updateTime(float dt);
    void accelerateTime();
    void OkAddBack();
    void OkAddCoolCallBack(engine::Object* reply);
    void AddSiegeAttack();
    void OkAddSiegeNum();
    void addSiegeNumCallBack(engine::Object* reply);
    void gotoFighting();
    void gotoSiegeFighting();
    void onGetPVCinfo(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void SelectgeneralEffect(int index);
    // The task guide's hand (only while it leads to the siege): on the selected opponent's portrait, then
    // on the fight button once it can be pressed.
    void PointToLogo();
    void PointToBtn();
    // Every panel closes and the main interface opens the battle modes again (its attack button's road,
    // through the city hub's view 349).
    void returnfightPanel();

    engine::Array* getOpponents() const { return m_pOpponents.get(); }
    int getSelected() const { return m_selected; }
    int getRaidsLeft() const { return m_raidsLeft; }
    ZZ_TableView* getOpponentList() const { return m_pOpponentList.get(); }
    ZZ_TableView* getRewardList() const { return m_pRewardList.get(); }
    XButton* getFightButton() const { return m_pFight; }
    XCustomButton* getBuyButton() const { return m_pBuy; }
    XCustomButton* getRefreshButton() const { return m_pRefresh; }
    engine::LabelBMFont* getRaidsLabel() const { return m_pRaids; }
    engine::LabelBMFont* getTimeLabel() const { return m_pTime; }
    UserFightCell* opponentCell(int index) const;

private:
    SnatchInfo* opponentAt(int index) const;
    // The listed opponent of that user id; null when the list holds none.
    SnatchInfo* listedOpponent(int userId) const;
    engine::Array* selectedRewards() const;
    ZZ_TableView* makeList(engine::Node* area, int count, int perView, int tag);
    void goldShort(int cost);
    int discounted(int price) const;

    engine::LabelTTF* m_pEstimate = nullptr;
    engine::Node* m_pOpponentArea = nullptr;
    engine::Node* m_pRewardArea = nullptr;
    engine::Node* m_pFightPlace = nullptr;
    engine::LabelTTF* m_pRaidsCaption = nullptr;
    engine::LabelBMFont* m_pRaids = nullptr;
    engine::LabelTTF* m_pTimeCaption = nullptr;
    engine::LabelBMFont* m_pTime = nullptr;
    engine::Node* m_pRefreshPlace = nullptr;
    engine::Node* m_pBuyPlace = nullptr;
    engine::Node* m_pRoot = nullptr;
    XCustomButton* m_pRefresh = nullptr;
    XCustomButton* m_pBuy = nullptr;
    XButton* m_pFight = nullptr;
    engine::RefPtr<engine::Array> m_pOpponents;
    engine::RefPtr<ZZ_TableView> m_pOpponentList;
    engine::RefPtr<ZZ_TableView> m_pRewardList;
    engine::Point m_raidsCaptionAt;
    engine::Point m_timeCaptionAt;
    int m_selected = 0;
    int m_siegeFoeId = 0; // the opponent the fight button named, raided only while still listed
    int m_refreshEnd = 0;
    int m_canBuy = 0;
    int m_raidsLeft = 0;
    int m_buyCost = 0;
    int m_refreshCost = 0;
    int m_perPurchase = 0;
    int m_refreshes = 0;
};
