#include "friends/FriendListPanel.h"

#include "city/CityContext.h"
#include "engine/Create.h"

FriendListPanel* FriendListPanel::create(int friendId, const engine::Point& restore, bool openUnreadChat) {
    return engine::create<FriendListPanel>(&FriendListPanel::initPanel, friendId, restore, openUnreadChat);
}

bool FriendListPanel::initPanel(int friendId, const engine::Point& restore, bool openUnreadChat) {
    if (!BaseView::init()) return false;
    // The list's width of the city screen until its layout joins.
    setContentSize(engine::Size(360, 640));
    m_selectedFriendId = friendId;
    m_restore = restore;
    m_openUnreadChat = openUnreadChat;
    return true;
}

void FriendListPanel::closeFriendPanelNoShowBottom() {
    Singleton<CityContext>::instance()->closeFriendList(false);
}

void FriendListPanel::closeFriendPanel() {
    // The bottom menu comes back only when a list that hid it was closed.
    Singleton<CityContext>::instance()->closeFriendList(true);
}
