/*
 * Forwards each call to a singleton looked up at that moment, so no controller or model pointer is
 * kept between calls.
 */
#include "friends/FriendControllersPort.h"

#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "friends/FriendController.h"
#include "friends/VisitsController.h"
#include "friends/model/FriendModelList.h"

// Calls openPanel directly, without the bus. The request has no "FriendUserId", so the list opens
// on no friend.
void FriendControllersPort::openFriendList() {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::Integer::create(FriendController::kFriendListType), "operateType");
    request->setObject(engine::Integer::create(0), "switchID");
    Singleton<FriendController>::instance()->openPanel(request);
}

VisitsModel* FriendControllersPort::visitedCity() {
    return Singleton<VisitsController>::instance()->getVisitsModel();
}

int FriendControllersPort::chatFriendId() {
    return Singleton<FriendModelList>::instance()->getChatFriendId();
}
