// Revenge: the foe list, the battle entry's third tab (view 349; "revenge.ccbi"): the foes (four rows in
// view, RevengeCell), the foe count against the maximum, the sieges left, a siege's action-point cost and
// the siege cool-down, which gold can end.
//
// Rules:
// - Each choice of the tab asks 91021 ("FoeList" read to its first empty slot, "RestRevengeTimes",
//   "NowFoe", "MaxFoe", "NeedActPoint", "RevengeCdTime"); a refusal changes nothing. The cool-down
//   counts down each second to "00:00:00", the speed-up button enabled only while it runs.
// - Siege: nothing without foes; during the cool-down the speed-up is offered first (the siege waits
//   for it); a protected player confirms ("gongChengTip"); then the battle login, and only a flag-1
//   login closes 349 and sends 93001 {"targetUserId" the foe selected when the siege was asked,
//   "fromType" 6}, whichever row is chosen by then.
// - Speed-up: the discounted 10 gold confirmed, short of gold the shortage prompt and no request;
//   91030 {"CdType" 3}, and only an accepted reply ends the cool-down, takes the gold and goes on with
//   the siege that waited for it; refused, unanswered or dropped, no siege waits.
// - The page keeps its replies when the window shows another tab: a late speed-up still ends the
//   cool-down and takes its gold, but a hidden page starts no siege (nor its speed-up or question).
// - Remove: confirmed, 19020 {"UserId" of the foe the tip named, only while he is still listed: a list
//   that came while the tip was up may have moved or dropped him}; accepted, the foe of that id leaves the
//   list, whatever row is selected by then, the count falls (never below 0) and the selection goes back to
//   the first row.
// - The selected row survives refreshes; operations on a row beyond the list do nothing.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

namespace engine {
class LabelTTF;
}
class RevengeCell;
class RevengeModel;
class XCustomButton;
class ZZ_TableView;

class Revenge : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 91021;
    static constexpr int kCoolType = 91030;
    static constexpr int kRemoveType = 19020;
    static constexpr int kSiegeFromType = 6;
    static constexpr int kSpeedUpBase = 10;
    static constexpr int kRowsInView = 4;

    // The caller holds the one reference.
    Revenge();
    ~Revenge() override;
    // Asks the list (the tab window's callback).
    void refresh(engine::Object* sender = nullptr);
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    void onRevengeModelCallBack(engine::Object* reply);
    void updatePoeNum(int count, int maximum);
    void initTableView();
    void updateTime(float dt);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void setIsunselect(int index);

    void accelerateTime();
    void becomePoe();
    void removePoe();
    void clickCallOkButton();
    void clickCanceButton();
    void gotoGongCheng();
    void OkremoveBack();
    void OkAddCoolCallBack(engine::Object* reply);
    void onLoginBattlePVC(engine::Object* reply);
    void removePoeCallBack(engine::Object* reply);
    // The speed-up refused, unanswered, not sent or dropped: the siege waiting for it waits no more.
    void onCoolFailed(engine::Object* reply);
    void acceleSiege(int base, const char* key, engine::SEL_CallFunc ok, engine::SEL_CallFunc cancel);

    engine::Array* getFoes() const { return m_pFoes.get(); }
    RevengeModel* foeAt(int index) const;
    RevengeCell* cellAt(int index) const;
    ZZ_TableView* getTable() const { return m_pTable; }
    int getSelectedRow() const { return m_selected; }
    int getFoeCount() const { return m_foeCount; }
    int getCoolEnd() const { return m_coolEnd; }
    bool isSiegePending() const { return m_siegePending != 0; }

    VELMO_NODE_PROPERTY(engine::LabelTTF, Head, m_pHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, VIP, m_pVIP)
    VELMO_NODE_PROPERTY(engine::LabelTTF, fight, m_pFight)
    VELMO_NODE_PROPERTY(engine::Node, revengeCelllayer, m_pRevengeCelllayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, myrevenge, m_pMyRevenge)
    VELMO_NODE_PROPERTY(engine::Node, myrevengeNode, m_pMyRevengeNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, revengeNum, m_pRevengeNum)
    VELMO_NODE_PROPERTY(engine::LabelTTF, revengeLabel, m_pRevengeLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, consumeAction, m_pConsumeAction)
    VELMO_NODE_PROPERTY(engine::LabelTTF, collTime, m_pCollTime)
    VELMO_NODE_PROPERTY(engine::Node, collTimeNode, m_pCollTimeNode)
    VELMO_NODE_PROPERTY(engine::Node, removeFriendnode, m_pRemoveFriendNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, removeFriend, m_pRemoveFriend)
    XCustomButton* getSpeedUpButton() const { return m_pSpeedUp; }

private:
    // The siege of foe: the speed-up first during a cool-down, the protection question, the login.
    void beginSiege(RevengeModel* foe);
    // Whether a foe of that id is in the list shown.
    bool isListed(int userId) const;

    engine::LabelTTF* m_pHead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pVIP = nullptr;
    engine::LabelTTF* m_pFight = nullptr;
    engine::Node* m_pRevengeCelllayer = nullptr;
    engine::LabelTTF* m_pMyRevenge = nullptr;
    engine::Node* m_pMyRevengeNode = nullptr;
    engine::LabelTTF* m_pRevengeNum = nullptr;
    engine::LabelTTF* m_pRevengeLabel = nullptr;
    engine::LabelTTF* m_pConsumeAction = nullptr;
    engine::LabelTTF* m_pCollTime = nullptr;
    engine::Node* m_pCollTimeNode = nullptr;
    engine::Node* m_pRemoveFriendNode = nullptr;
    engine::LabelTTF* m_pRemoveFriend = nullptr;
    XCustomButton* m_pSpeedUp = nullptr;
    XCustomButton* m_pSiege = nullptr;
    XCustomButton* m_pRemove = nullptr;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    std::map<int, engine::WeakPtr<RevengeCell>> m_cells;
    engine::RefPtr<engine::Array> m_pFoes;
    int m_selected = 0;
    int m_coolEnd = 0;
    int m_foeCount = 0;
    int m_foeMax = 5;
    int m_siegePending = 0;
    // The foe of the siege asked for, while its speed-up or protection question is open.
    engine::RefPtr<RevengeModel> m_pSiegeFoe;
    // The foe the remove tip names, while it is up.
    engine::RefPtr<RevengeModel> m_pRemoveFoe;
};
