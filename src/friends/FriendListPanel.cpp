#include "friends/FriendListPanel.h"

#include "buildings/BuildLayerController.h"
#include "core/Global.h"
#include "engine/Layer.h"

void FriendListPanel::closeFriendPanelNoShowBottom() {
    if (engine::Layer* layer = Singleton<Global>::instance()->getFriendLayer())
        layer->removeAllChildrenWithCleanup(true);
}

void FriendListPanel::closeFriendPanel() {
    closeFriendPanelNoShowBottom();
    if (BuildLayerController* hub = Singleton<Global>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
}
