// FriendController: the friends feature's entry point. It opens the friend windows that an event
// dictionary names ("operateType"), asked on the bus ("OPEN_FRIENDLIST", "OPEN_ADDFRIEND",
// "OPEN_FRIENDCARD", "OPEN_CHECKGENERAL": four names for one call) or directly (the city hub's view
// 173); it turns the friend pushes into the unread counters the lord's menu shows, and it keeps the user
// id of the last friend card opened.
//
// Rules:
// - 28, the friend list: friend id from "FriendUserId" (a decimal text; empty for none), the restore
//   point (0, "setPoint") when it is given, else (0, 0); "openUnReadChat" 1 opens on an unread chat.
//   The list slides in from the left edge of the friend layer (0.2 s) only when that layer exists and
//   holds no list (tag 985): there is never more than one.
// - 29 add friend (174); 30 a player's card (175): asked from outside the friend list (exactly the two
//   keys "operateType" and "FriendUserId") it opens over what is open and takes the lord's menu away,
//   else every window closes first and the card keeps the list's "setPoint"; 31 a friend's generals
//   (176) for "FriendUserId" with the "setPoint" it hands back to the card. Any other operation opens
//   nothing.
// - Push "106" (applications) and "116" (interactions) count only in the city. "106" with flag 1 adds
//   "ApplyNum" to both application counters and, when it is 1 or more, refreshes the lord's menu's
//   applications notice; without flag 1 it counts only a positive "ApplyNum" of a body that has one.
// - Push "217" (removed as a friend), in any scene: forgets that user's unread messages and refreshes
//   an open friend list.
// Reached as Singleton<FriendController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class FriendController : public Singleton<FriendController>, public engine::Object {
public:
    static constexpr int kFriendListType = 28;
    static constexpr int kAddFriendType = 29;
    static constexpr int kFriendCardType = 30;
    static constexpr int kFriendGeneralType = 31;
    static constexpr float kSlideSeconds = 0.2f;

    ~FriendController() override;
    // Subscribes the controller (once however often it runs).
    virtual bool init();
    bool isInitialized() const { return m_bInitialized; }
    void registerEvent();
    void openPanel(engine::Object* request);
    void receiveFriendnNum(engine::Object* push);
    void receiveInteractionNum(engine::Object* push);
    void receiveDeleteFriend(engine::Object* push);
    virtual int getLastOpenUserID() const { return m_lastOpenUserId; }
    virtual void setLastOpenUserID(int userId) { m_lastOpenUserId = userId; }

private:
    void openFriendList(engine::Dictionary* request);

    bool m_bInitialized = false;
    int m_lastOpenUserId = 0;
};
