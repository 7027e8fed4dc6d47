#include "chat/ChatPanels.h"

#include "chat/ChatController.h"
#include "chat/ChatView.h"
#include "chat/views/ChatIconTip.h"
#include "chat/views/ChatViewIds.h"
#include "core/base/Singleton.h"
#include "engine/Director.h"
#include "ui/PanelCatalog.h"

void registerChatPanels(PanelCatalog& catalog) {
    // The chat window across the scene, centred across, replacing the one before.
    catalog.add({.viewId = ViewIds::kChatView,
                 .name = "ChatView",
                 .layer = [](const PanelArgs&) -> engine::Node* {
                     ChatView* view = ChatView::create();
                     if (!view) return nullptr;
                     const engine::Size win = engine::Director::sharedDirector()->getWinSize();
                     view->setPositionX((win.width - view->getContentSize().width) / 2);
                     return view;
                 },
                 .layerTag = ChatController::kChatViewTag,
                 .under = LayerUnder::Replaced});
    // The process's one icon tip, where it has placed itself; laid once.
    catalog.add(
        {.viewId = ViewIds::kChatIconTip,
         .name = "ChatIconTip",
         .layer = [](const PanelArgs&) -> engine::Node* { return Singleton<ChatIconTip>::instance(); },
         .layerTag = ChatIconTip::kTag,
         .under = LayerUnder::Kept});
}
