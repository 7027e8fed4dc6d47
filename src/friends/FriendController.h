// FriendController: the friends feature's entry point: opens the friend windows that an event
// dictionary names ("operateType"), asked on the bus ("OPEN_FRIENDLIST") or directly (the city hub's
// view 173), and keeps the user id of the last friend card opened.
//
// Rules:
// - 28, the friend list: friend id from "FriendUserId" (a decimal text; empty for none), the restore
//   point (0, "setPoint") when it is given, else (0, 0); "openUnReadChat" 1 opens on an unread chat.
//   The list slides in from the left edge of the friend layer (0.2 s) only when that layer exists and
//   holds no list (tag 985): there is never more than one.
// - So far only the friend list; any other "operateType" opens nothing (logged). The add-friend window,
//   the card and a friend's generals join this same class.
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
    static constexpr float kSlideSeconds = 0.2f;

    ~FriendController() override;
    // Subscribes openPanel to "OPEN_FRIENDLIST" (once however often it runs).
    virtual void init();
    bool isInitialized() const { return m_bInitialized; }
    void openPanel(engine::Object* request);
    virtual int getLastOpenUserID() const { return m_lastOpenUserId; }
    virtual void setLastOpenUserID(int userId) { m_lastOpenUserId = userId; }

private:
    void openFriendList(engine::Dictionary* request);

    bool m_bInitialized = false;
    int m_lastOpenUserId = 0;
};
