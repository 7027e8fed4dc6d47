// FriendListPanel: the friend list that slides in from the left edge of the city screen ("FriendList"),
// on Global's friend layer under tag 985 (never in the panel manager's stack; at most one). It asks for
// the friends (19001), shows one FriendListCell a row and the count against the limit, and is the hub of
// the feature: a touch on a row opens the action menu (private chat, card, treasure gathering, delete),
// and its buttons open the applications or the add-friend window, the interactions and a visit.
//
// Rules:
// - Only an accepted 19001 changes the list; a friend id given at opening survives to the first reply,
//   which restores the scroll offset (more than 3 friends) and highlights him. With the unread-chat
//   flag every list reply opens the conversation of the friend first among the unread ones.
// - Deleting (19006) forgets the friend's unread messages and closes his conversation only when the
//   server accepts it; a refusal keeps him and shows the server's message. The list (19001) is asked
//   beside it: a delete goes while a list is out, and a list asked again (a refresh, push "217") drops
//   no reply still to come.
// - Treasure gathering is open from level 15. The visit button shows only with friends; with a one-key
//   visit left it offers that first (102 gold, 103 copper), a refusal visits the favourite friend.
// - The applications button opens the applications (561) for a new count of unread applications, else
//   the add-friend window (174, through "OPEN_ADDFRIEND").
// - It claims touches inside itself only, one step ahead of the main interface's buttons.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class TouchDelegate;
} // namespace engine
class FriendListCell;
class FriendsChat_New;
class XCustomButton;
class ZZ_TableView;

class FriendListPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTag = 985;
    static constexpr int kListType = 19001;
    static constexpr int kDeleteType = 19006;
    static constexpr int kEffectTag = 657;
    static constexpr int kHandTag = 201;
    static constexpr int kFitRows = 3;
    static constexpr int kGatherLevel = 15;

    static FriendListPanel* create(int friendId, const engine::Point& restore, bool openUnreadChat);
    ~FriendListPanel() override;
    bool initPanel(int friendId, const engine::Point& restore, bool openUnreadChat);

    int getSelectedFriendId() const { return m_selectedFriendId; }
    const engine::Point& getRestorePoint() const { return m_restore; }
    bool opensUnreadChat() const { return m_openUnreadChat; }

    void refresh();
    void getFriendList(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void openPrivaitChat(int row, int friendId);
    void privaitChat(engine::Object* row);
    void showCard(engine::Object* = nullptr);
    void showGather(engine::Object* friendId);
    void deleteFriend(engine::Object* row);
    void clickOkButton();
    void getDeleteFriendResult(engine::Object* reply);
    void visitFriend();
    void visitFriendOneKey();
    void btnCallBackVisit();
    void btnCallBackLookUp();
    void btnCallBackInteract();
    void btnCallBackClose();
    void btnCallBackCloseNoBottom();
    void checkUnRFriend();
    void refreshCellUnRead(engine::Object* friendId);
    void cleanUnReadChatTip(engine::Object* friendId);
    void removeHandAndUpdate();
    void closePanel() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    static void setIconEff(engine::Node* node, bool on);
    static void resetTocuhPriority(engine::TouchDelegate* delegate, int priority);

    static void refreshList();
    static void closeFriendPanel();
    static void closeFriendPanelNoShowBottom();
    static FriendListPanel* shown();

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    XCustomButton* getVisitButton() const { return m_pVisit; }
    XCustomButton* getLookUpButton() const { return m_pLookUp; }
    FriendsChat_New* getChatWindow() const { return m_pChat; }
    FriendListCell* cellAt(int row) const;
    // The action menu's disabled items for the player's level (treasure gathering below 15).
    static engine::Array* disabledMenuItems(int level);

private:
    void sendList();
    void bob(engine::Node* holder, float rest, bool on);
    void closeWith(bool showBottom);

    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::Point m_lastTouch;
    engine::RefPtr<engine::Dictionary> m_pCells;
    int m_selectedFriendId = 0;
    engine::Point m_restore;
    engine::Node* m_pTableHolder = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    XCustomButton* m_pClose = nullptr;
    XCustomButton* m_pLookUp = nullptr;
    XCustomButton* m_pInteract = nullptr;
    XCustomButton* m_pVisit = nullptr;
    engine::Node* m_pLookUpHolder = nullptr;
    engine::Node* m_pInteractHolder = nullptr;
    int m_appliesSeen = 0;
    FriendsChat_New* m_pChat = nullptr;
    bool m_openUnreadChat = false;
    float m_lookUpRest = 0;
    float m_interactRest = 0;
    // The guide hand's targets: the applications, interactions and visit places.
    static constexpr int kGuideTargets = 3;
    engine::Node* m_pGuideTargets[kGuideTargets] = {};
    bool m_bHandPlaced = false;
};
