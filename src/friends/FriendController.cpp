#include "friends/FriendController.h"

#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/String.h"
#include "friends/FriendListPanel.h"

namespace {
constexpr const char* kOpenListEvent = "OPEN_FRIENDLIST";

int intOf(engine::Dictionary* request, const char* key) {
    return request->valueForKey(key)->intValue();
}
} // namespace

FriendController::~FriendController() {
    if (m_bInitialized)
        GameEventListener::shareGameEventListener()->removeEventListener(this, kOpenListEvent);
}

void FriendController::init() {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(FriendController::openPanel), kOpenListEvent, nullptr);
    m_bInitialized = true;
}

void FriendController::openPanel(engine::Object* object) {
    auto* request = dynamic_cast<engine::Dictionary*>(object);
    const int type = request ? intOf(request, "operateType") : 0;
    if (type == kFriendListType) {
        openFriendList(request);
        return;
    }
    engine::log("FriendController: no friend window for operation %d", type);
}

void FriendController::openFriendList(engine::Dictionary* request) {
    engine::Layer* layer = Singleton<Global>::instance()->getFriendLayer();
    if (!layer || layer->getChildByTag(FriendListPanel::kTag)) return;
    engine::Point restore(0, 0);
    int friendId = 0;
    const std::string friendText = request->valueForKey("FriendUserId")->getString();
    if (!friendText.empty()) {
        friendId = request->valueForKey("FriendUserId")->intValue();
        restore.y = static_cast<float>(intOf(request, "setPoint"));
    }
    FriendListPanel* list = FriendListPanel::create(friendId, restore, intOf(request, "openUnReadChat") == 1);
    if (!list) return;
    list->setPosition(engine::Point(-list->getContentSize().width, 0));
    layer->addChild(list, 0, FriendListPanel::kTag);
    list->runAction(engine::MoveTo::create(kSlideSeconds, engine::Point(0, list->getPosition().y)));
}
