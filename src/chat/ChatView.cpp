#include "chat/ChatView.h"

#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "chat/ChatIconTip.h"
#include "city/CityContext.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "ui/PopUpViewManager.h"

using namespace engine;

namespace {

BuildLayerController* hub() {
    return Singleton<CityContext>::instance()->getBuildLayerController();
}

// An integer box or a decimal text; 0 for anything else.
int idOf(Object* id) {
    if (auto* number = dynamic_cast<Integer*>(id)) return number->getValue();
    if (auto* text = dynamic_cast<String*>(id)) return text->intValue();
    return 0;
}
} // namespace

ChatView* ChatView::create() {
    return engine::create<ChatView>(&ChatView::init);
}

void ChatView::showChat() {
    if (BuildLayerController* h = hub()) {
        h->removeRoleButtomMenuItem();
        h->removeButtomMenuItem();
    }
    m_bShown = true;
}

void ChatView::closeChat(Object*) {
    if (BuildLayerController* h = hub()) {
        h->showRoleButtomMenuItem();
        h->removeButtomMenuItem();
    }
    if (ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController()) chat->setIsOpen(false);
    m_bShown = false;
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHAT_SHOW_CHATENTRY", nullptr);
    Singleton<ChatIconTip>::instance()->closeTip();
}

void ChatView::clickMenuLook(Object* id) {
    engine::log("点击查看");
    const int userId = idOf(id);
    if (userId <= 0) return;
    closeChat(nullptr);
    if (userId == Singleton<PlayerInfo>::instance()->getID()) {
        if (!panels()->open(ViewIds::kPlayerInfo)) return;
        if (BuildLayerController* h = hub()) h->removeRoleButtomMenuItem();
        return;
    }
    Dictionary* card = Dictionary::create();
    card->setObject(Integer::create(kFriendCardOperation), "operateType");
    card->setObject(Integer::create(userId), "FriendUserId");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDCARD", card);
}
