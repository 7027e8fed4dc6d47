// FriendControllersPort: the friends' answers to what the lower features ask of them
// (core/FriendPort.h): the friend list through the current FriendController, the visited city's record
// through the current VisitsController, the private chat's friend from the friend list. Stateless.
#pragma once

#include "core/FriendPort.h"

class FriendControllersPort final : public FriendPort {
public:
    void openFriendList() override;
    VisitsModel* visitedCity() override;
    int chatFriendId() override;
};
