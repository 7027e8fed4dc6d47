/*
 * Routes bus events and network pushes to the friend windows and the unread counters.
 * registerEvent subscribes one handler, openPanel, to the four opening events and a separate
 * handler to each push; the destructor takes the same names off again. openPanel chooses by the
 * number in the request, not by the event's name, so a direct call with a dictionary works like an
 * event. The push handlers change counters held in Global first and notify the lord's menu
 * afterwards, so its listeners find the new values.
 */
#include "friends/FriendController.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/String.h"
#include "friends/FriendListPanel.h"
#include "friends/FriendsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PopUpViewManager.h"

namespace {
constexpr const char* kOpenEvents[] = {"OPEN_FRIENDLIST", "OPEN_ADDFRIEND", "OPEN_FRIENDCARD",
                                       "OPEN_CHECKGENERAL"};
// Used for unsubscribing; registerEvent spells these names out because each push has its own
// handler. A push added there must be added here too, or the destructor leaves it subscribed.
constexpr const char* kPushes[] = {"106", "116", "217"};

bool inCity() {
    return player()->getCurrScene() == PlayerInfo::kSceneCity;
}

// The lord's menu refreshes its friends button on these.
void notifyLordMenu(const char* notice) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(notice, nullptr);
}

// Gives null for a null push, for one that is not a dictionary and for a "body" that is missing or
// of another type, since dynamic_cast passes null through. Callers therefore test one pointer.
engine::Dictionary* bodyOf(engine::Object* push) {
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    return message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
}

void addUnreadApplications(int n) {
    Global* global = ::global();
    global->setUnReadFriendNum(ReplyNumber::add(global->getUnReadFriendNum(), n));
    global->setUnRFriendNum(ReplyNumber::add(global->getUnRFriendNum(), n));
}
} // namespace

FriendController::~FriendController() {
    if (!m_bInitialized) return;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const char* name : kOpenEvents)
        bus->removeEventListener(this, name);
    for (const char* name : kPushes)
        bus->removeEventListener(this, name);
}

bool FriendController::init() {
    registerEvent();
    return true;
}

void FriendController::registerEvent() {
    // A second run would subscribe every handler again and count each push twice.
    if (m_bInitialized) return;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    for (const char* name : kOpenEvents)
        bus->addEventListener(this, callfuncO_selector(FriendController::openPanel), name, nullptr);
    bus->addEventListener(this, callfuncO_selector(FriendController::receiveFriendnNum), "106", nullptr);
    bus->addEventListener(this, callfuncO_selector(FriendController::receiveInteractionNum), "116", nullptr);
    bus->addEventListener(this, callfuncO_selector(FriendController::receiveDeleteFriend), "217", nullptr);
    m_bInitialized = true;
}

void FriendController::openPanel(engine::Object* object) {
    auto* request = dynamic_cast<engine::Dictionary*>(object);
    const int type = ReplyNumber::intOf(request, "operateType");
    switch (type) {
    case kFriendListType:
        openFriendList(request);
        return;
    case kAddFriendType:
        panels()->open(ViewIds::kAddFriend);
        return;
    case kFriendCardType: {
        const int user = ReplyNumber::intOf(request, "FriendUserId");
        // The number of keys tells the two callers apart, so an extra key in a request, even an
        // unread one, moves it to the other branch and closes the open windows.
        if (request->count() == 2) {
            panels()->open(ViewIds::kFriendCard, {.first = user, .second = 1});
            cityPort().removeRoleButtomMenuItem();
        } else {
            panels()->removeAllView();
            panels()->open(ViewIds::kFriendCard,
                           {.first = user, .second = ReplyNumber::intOf(request, "setPoint")});
        }
        return;
    }
    case kFriendGeneralType:
        panels()->open(ViewIds::kFriendGeneralInfo, {.first = ReplyNumber::intOf(request, "FriendUserId"),
                                                     .second = ReplyNumber::intOf(request, "setPoint")});
        return;
    default:
        engine::log("FriendController: no friend window for operation %d", type);
    }
}

void FriendController::openFriendList(engine::Dictionary* request) {
    engine::Layer* layer = global()->getFriendLayer();
    if (!layer || layer->getChildByTag(FriendListPanel::kTag)) return;
    engine::Point restore(0, 0);
    int friendId = 0;
    const std::string friendText = request->valueForKey("FriendUserId")->getString();
    // "setPoint" is read only together with a friend id; without one the list starts at (0, 0)
    // even if the request carries a "setPoint".
    if (!friendText.empty()) {
        friendId = ReplyNumber::intOf(request, "FriendUserId");
        restore.y = static_cast<float>(ReplyNumber::intOf(request, "setPoint"));
    }
    FriendListPanel* list =
        FriendListPanel::create(friendId, restore, ReplyNumber::intOf(request, "openUnReadChat") == 1);
    if (!list) return;
    // Placed one full width to the left before it is added, so the first frame shows nothing: a
    // list 300 wide starts at x -300 and slides to 0 with its y unchanged.
    list->setPosition(engine::Point(-list->getContentSize().width, 0));
    layer->addChild(list, 0, FriendListPanel::kTag);
    list->runAction(engine::MoveTo::create(kSlideSeconds, engine::Point(0, list->getPosition().y)));
}

// Outside the city the push is dropped, not kept for later. With flag 1 the amount is added even
// when it is 0, but the menu is notified from 1 up.
void FriendController::receiveFriendnNum(engine::Object* push) {
    if (!inCity()) return;
    engine::Dictionary* body = bodyOf(push);
    const int n = ReplyNumber::intOf(body, "ApplyNum");
    if (NetReply::succeeded(push)) {
        addUnreadApplications(n);
        if (n >= 1) {
            Global* global = ::global();
            // Brings the second counter level with the first. From 3 and 1, a push of 2 gives 5
            // and 3, and this line makes it 5 and 5; the branch without flag 1 leaves them at 5
            // and 3.
            global->setUnRFriendNum(global->getUnReadFriendNum());
            // The applications' notice, not the interactions'.
            notifyLordMenu("FRIEND_APPLY_NOTICE");
        }
    } else if (body && n >= 1) {
        addUnreadApplications(n);
        notifyLordMenu("FRIEND_APPLY_NOTICE");
    }
}

// The push's content is not read: each one received in the city counts as one interaction.
void FriendController::receiveInteractionNum(engine::Object*) {
    if (!inCity()) return;
    Global* global = ::global();
    global->setUnGetInteractionNum(ReplyNumber::add(global->getUnGetInteractionNum(), 1));
    notifyLordMenu("FRIEND_INTERACTION_NOTICE");
}

void FriendController::receiveDeleteFriend(engine::Object* push) {
    engine::Dictionary* body = bodyOf(push);
    // Without the key there is no user to forget, so neither the messages nor the list are
    // touched.
    if (!body || !body->objectForKey("UserId")) return;
    global()->removeUnReadFriChat(ReplyNumber::intOf(body, "UserId"));
    FriendListPanel::refreshList();
}
