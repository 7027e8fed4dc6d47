// FriendListPanel: the friend list that slides in from the left edge of the city screen, on Global's
// friend panel layer under tag 985 (never in the panel manager's stack; at most one).
//
// So far the panel of a fixed size with what the friend controller gives it (the friend to show, the
// point whose y restores the list's scroll, whether it opens on an unread private chat), and closing
// the open list, with or without showing the lord's bottom menu again. The friends' rows, the request
// and the actions join this same class. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

class FriendListPanel : public BaseView {
public:
    static constexpr int kTag = 985;

    static FriendListPanel* create(int friendId, const engine::Point& restore, bool openUnreadChat);
    bool initPanel(int friendId, const engine::Point& restore, bool openUnreadChat);

    int getSelectedFriendId() const { return m_selectedFriendId; }
    const engine::Point& getRestorePoint() const { return m_restore; }
    bool opensUnreadChat() const { return m_openUnreadChat; }

    static void closeFriendPanel();
    static void closeFriendPanelNoShowBottom();

private:
    int m_selectedFriendId = 0;
    engine::Point m_restore;
    bool m_openUnreadChat = false;
};
