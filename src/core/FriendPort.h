// FriendPort: what the lower features ask of the friends above them: the friend list opened, the
// record of the city being visited, and the friend whose private chat window is open.
//
// Answered by FriendControllersPort (friends/), installed by installGameHooks. The default (no friends):
// the friend list does not open, there is no visited city and no private chat window. Main thread only.
#pragma once

class VisitsModel;

class FriendPort {
public:
    class Default;

    // The friend list on the friend layer, on its first page with no friend chosen (at most one list).
    virtual void openFriendList() = 0;
    // The visited city's record (empty until a visit reply fills it); null without friends.
    virtual VisitsModel* visitedCity() = 0;
    // The player id of the friend whose private chat window is open; 0 when none is.
    virtual int chatFriendId() = 0;

protected:
    ~FriendPort() = default;
};

class FriendPort::Default : public FriendPort {
public:
    void openFriendList() override {}
    VisitsModel* visitedCity() override { return nullptr; }
    int chatFriendId() override { return 0; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installFriendPort(FriendPort* port);
FriendPort& friendPort();
bool friendPortInstalled();
