#include "friends/FriendListPanel.h"

#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "core/Global.h"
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

void FriendListPanel::closeFriendPanelNoShowBottom() {
    closeOpenList();
}

void FriendListPanel::closeFriendPanel() {
    // The bottom menu comes back only when a list that hid it was closed.
    if (!closeOpenList()) return;
    if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
        hub->showRoleButtomMenuItem();
}
