// MainRole: the lord's menu, the row of five function buttons the city shows on its bottom menu layer
// (tag 77) when nothing is selected ("mainrole.ccbi", holders tagged 1 to 5): generals (100), smithy
// (48), backpack (34), friends (28) and shop (101). It also carries the unread-chat bubble, the blinking
// mark of friend news and the training badge.
//
// Rules:
// - Every button first tells the task guide its slot: with the guide's "markflag" 101 and its "t_tag"
//   another slot, the guided task is cleared.
// - Generals open the generals window (553): details, training and advancement while the training
//   ground is open, whose training page then runs its guide step when the window closes; else details
//   and advancement. The backpack hands {"operateType": 34, "buildingId" (0), "viewindex": 1} to the
//   city hub after taking the guide's shade (113) away; the smithy and the shop close every panel and
//   open the hub's strengthen window and shop on their first tabs.
// - The hub makes the menu (BuildLayerController::makeRoleMenu, here): every bottom menu goes first.
// - Friends close every panel and dispatch "OPEN_FRIENDLIST" {"operateType": 28, "switchID"}: 1 with
//   unclaimed interactions, else 2 with unread friend messages, else 0; 0 whenever the guide's
//   "markflag" is 101. The chat bubble adds "openUnReadChat": 1. The menu then leaves its parent.
// - The chat bubble stands over the friends button while private chats are unread (one bubble at most)
//   and goes when none are left. The blink mark (tag 99) goes once on the friends button.
// - The menu slides in (0.2 s) and then runs the guide's hooks for its buttons.
// Main thread only.
#pragma once

#include "buildings/views/MessCell.h"
#include "ui/BaseView.h"

namespace engine {
class Dictionary;
}
class XCustomButton;

class MainRole : public BaseView {
public:
    static constexpr int kTag = 77;
    static constexpr int kSlotCount = 5;
    static constexpr int kBlinkTag = 99;
    static constexpr int kGuideShadeTag = 113;

    static MainRole* create();
    ~MainRole() override;
    using BaseView::init;
    bool initMenu();
    void refreshview();
    void updateCCbi();
    void menuMessCallback1(engine::Object* value);
    void menuMessCallback2(engine::Object* value);
    void menuMessCallback3(engine::Object* value);
    void menuMessCallback4(engine::Object* value);
    void menuMessCallback5(engine::Object* value);
    void postNotification(int operateType);
    void updateTaskIndexData(int slot);
    void initBtnPaopao();
    void clickBtnPaopao();
    void showBtnPaopao(bool show);
    void initAnimation(MessCell* cell, engine::Node*);
    void resetInteractionNum();
    void resetFriApply();
    void onFriendApplyNotice(engine::Object*);
    void onInteractionNotice(engine::Object*);
    void resetUnReadNum();
    void NewindexTask();
    // The guide's pointer on the button in a holder, dx to the right of its icon (nothing calls it yet).
    void setNewIndexPoint(engine::Node* holder, float dx, int kind);
    void getGeneralAction();
    void GeneralTalking();
    void stopGetGeneral();
    engine::Point getGeneralPos() const;

    // The generals window's start tab: with the training ground open (three pages) the training tab when
    // training is available with free trainings left; the guide's "tabtag" - 1 when it leads from slot 1.
    static int generalWindowTab(bool trainingOpen, bool canTrain, int freeTrain, int markFlag, int tTag,
                                int tabTag);
    // Whether the city map's training ground (type 14) is open.
    static bool trainingGroundOpen();

    // The friend list's "switchID" for these counts and guide mark.
    static int friendSwitchFor(int interactions, int unreadMessages, int markFlag);
    // The friend list's event dictionary; fromBubble adds "openUnReadChat".
    static engine::Dictionary* friendListEvent(bool fromBubble);

    MessCell* getCell(int slot) const {
        return slot >= 1 && slot <= kSlotCount ? m_pCells[slot - 1].get() : nullptr;
    }
    engine::Node* getSlot(int slot) const {
        return slot >= 1 && slot <= kSlotCount ? m_pSlots[slot - 1] : nullptr;
    }
    XCustomButton* getChatBubble() const { return m_pChatBubble; }
    engine::Node* getPanel() const { return m_pPanel; }

private:
    engine::Node* m_pPanel = nullptr; // child
    engine::Node* m_pSlots[kSlotCount] = {};
    engine::RefPtr<MessCell> m_pCells[kSlotCount];
    int m_buildingId = 0;
    XCustomButton* m_pChatBubble = nullptr; // child of the friends button
};
