// JubaoPanel: the treasure-gathering window ("JuBao"), opened by the city hub under the shared id 280
// for a user id (the player's own, or a friend's from the friend list). It shows one player's row of
// three slots (JubaoCell), the players of the state reply beside it (JubaoFriendList), the gatherings
// left, a help button and one action button that follows the selected slot: start (1), collect (2),
// steal (3), open a slot (4), protect (5). Requests 19030 (state), 19031 (draw), 19033 (protect),
// 19034 (open a slot), 19035 (steal), 19036 (collect); the shield is on while one is outstanding.
//
// Rules:
// - Only an accepted reply changes the records; a refused one shows the server's message.
// - The records are refilled from every state reply (JubaoFriendModel::fill); the slot row shows the
//   viewed player's slots, the side list every player; switching players sends nothing.
// - A slot is found by its number ("CollectId" = selected row + 1), never by a row beyond the list; the
//   cell shown selected is the one showing that slot.
// - The one-second countdown lowers each running gathering of every record, shown or not (a row shown
//   again shows its own time), and stops once none is left running; a slot of the row shown reaching 0
//   refreshes the action button at once (collect when it is the one selected).
// - Protection takes the reply's "Pay" from the gold when it has one, else the discounted 50.
// - The dialog (JubaoMsgDlg) sits on the popup layer tagged -123456, one at a time.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "friends/model/JubaoModel.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
} // namespace engine
class JubaoCell;
class JubaoFriendList;
class JubaoMsgDlg;
class ShieldingLayer;
class XButton;
class ZZ_TableView;

class JubaoPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    enum Action { kNone = 0, kStart = 1, kCollect = 2, kSteal = 3, kOpenSlot = 4, kProtect = 5 };
    static constexpr int kStateType = 19030;
    static constexpr int kDrawType = 19031;
    static constexpr int kProtectType = 19033;
    static constexpr int kOpenType = 19034;
    static constexpr int kStealType = 19035;
    static constexpr int kCollectType = 19036;
    static constexpr int kOpenLevel = 15;
    static constexpr int kProtectPrice = 50;
    static constexpr int kCellTag = 999;

    static JubaoPanel* create(int userId);
    ~JubaoPanel() override;
    bool initView(int userId);

    // What the action button does for a slot, for its owner or a visitor (kNone: hidden).
    static Action actionFor(const JubaoModel& slot, bool owner);

    void getServerData();
    void onServerData(engine::Object* reply);
    void refreshAllData(engine::Object* reply);
    void createFriendList();
    void showJubaoInfo();
    void initButton();
    void toTouchBtn();
    void onJubao(engine::Object* reply);
    void toSureJubao(engine::Object* count);
    void onCollectTreasure(engine::Object* reply);
    void onStealTreasure(engine::Object* reply);
    int getOpenCollectIndex() const;
    void toOpenCollect();
    void onOpenCollect(engine::Object* reply);
    void toSureProtecting();
    void onProtectingJubao(engine::Object* reply);
    void countdown(engine::Object* = nullptr);
    void changeJubaoData(engine::Object* index);
    void showMsgDlg(JubaoModel* slot);
    void closeMsgDlg(engine::Object* = nullptr);
    void toShowHelp();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    int getTargetId() const { return m_targetId; }
    int getBtnType() const { return m_btnType; }
    int getSelectIndex() const { return m_selectIndex; }
    int getValidCount() const { return m_validCount; }
    bool isCounting() const { return m_bCounting; }
    XButton* getActionButton() const { return m_pActionBtn; }
    engine::Array* getFriends() const { return m_pFriendArray.get(); }
    JubaoFriendModel* getViewed() const { return m_pCurFriend.get(); }
    JubaoModel* selectedSlot() const;
    // The selected slot as a request carries it: its owner ("UserId") and number ("CollectId").
    engine::Dictionary* slotRecord() const;
    // The slot a reply's request was for, as the records stand now (null when it is no longer there).
    JubaoModel* slotOf(engine::Object* reply) const;
    JubaoFriendList* getFriendList() const { return m_pFriendList; }
    JubaoMsgDlg* getMsgDlg() const { return m_pMsgDlg.get(); }
    engine::Array* getCells() const { return m_pCellArray.get(); }

private:
    bool isMine() const;
    engine::Array* viewedSlots() const;
    void reselect();
    void startCountdown();
    bool anyGatheringRuns() const;
    void stopCountdown();
    void reportEndTime();
    void applyReward(engine::Dictionary* body, const char* tipKey);
    // The slot an action is for rides with it (see slotRecord), so the reply finds that slot whatever is
    // viewed or selected when it comes.
    void requestWithShield(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                           engine::Object* slot);

    int m_targetId = 0;
    int m_btnType = kNone;
    engine::Node* m_pRootNode = nullptr;
    XButton* m_pActionBtn = nullptr;
    engine::RefPtr<engine::Array> m_pFriendArray;
    engine::RefPtr<engine::Array> m_pCellArray;
    engine::RefPtr<JubaoFriendModel> m_pCurFriend;
    int m_selectIndex = -1;
    int m_validCount = 0;
    int m_reselectFee = 0;
    bool m_bCounting = false;
    ZZ_TableView* m_pCollectTable = nullptr;
    JubaoFriendList* m_pFriendList = nullptr;
    ShieldingLayer* m_pShield = nullptr;
    engine::RefPtr<JubaoMsgDlg> m_pMsgDlg;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pActionPlace = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    engine::Node* m_pSlotArea = nullptr;
    engine::LabelTTF* m_pCanLabel = nullptr;
    engine::LabelBMFont* m_pCount = nullptr;
    engine::LabelTTF* m_pTimesLabel = nullptr;
    engine::LabelTTF* m_pNickName = nullptr;
};
