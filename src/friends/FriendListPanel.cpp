#include "friends/FriendListPanel.h"

#include "core/Global.h"
#include "engine/Layer.h"

void FriendListPanel::closeFriendPanel() {
    if (engine::Layer* layer = Singleton<Global>::instance()->getFriendLayer())
        layer->removeAllChildrenWithCleanup(true);
}
