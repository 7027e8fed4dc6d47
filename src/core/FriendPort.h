// FriendPort: what the lower features ask of the friends above them: the friend list opened, and the
// record of the city being visited.
//
// Answered by FriendControllersPort (friends/), installed by installGameHooks. The default (no friends):
// the friend list does not open and there is no visited city. Main thread only.
#pragma once

class VisitsModel;

class FriendPort {
public:
    class Default;

    // The friend list on the friend layer, on its first page with no friend chosen (at most one list).
    virtual void openFriendList() = 0;
    // The visited city's record (empty until a visit reply fills it); null without friends.
    virtual VisitsModel* visitedCity() = 0;

protected:
    ~FriendPort() = default;
};

class FriendPort::Default : public FriendPort {
public:
    void openFriendList() override {}
    VisitsModel* visitedCity() override { return nullptr; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installFriendPort(FriendPort* port);
FriendPort& friendPort();
bool friendPortInstalled();
