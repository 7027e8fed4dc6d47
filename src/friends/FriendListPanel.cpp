#include "friends/FriendListPanel.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Layer.h"

namespace {
// Closes whatever stands on the friend panel layer; false when nothing was open.
bool closeOpenList() {
    engine::Layer* layer = Singleton<Global>::instance()->getFriendLayer();
    if (!layer || layer->getChildrenCount() == 0) return false;
    layer->removeAllChildrenWithCleanup(true);
    return true;
}
} // namespace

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
    closeOpenList();
}

void FriendListPanel::closeFriendPanel() {
    // The bottom menu comes back only when a list that hid it was closed.
    if (!closeOpenList()) return;
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
}
