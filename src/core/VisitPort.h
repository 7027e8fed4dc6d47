// VisitPort: what the city map asks of the friends' visits above it while it shows a friend's city:
// the visit's data (generals, gifts, the box, the general that may be talked to) and the speech bubble
// over that general.
//
// Answered by FriendVisitsPort (friends/), installed by installGameHooks. The default (no friends):
// no visit data and no bubble. Main thread only.
#pragma once

namespace engine {
class Node;
}
class VisitsModel;

class VisitPort {
public:
    class Default;

    // The data of the visit under way (empty before a visit's reply fills it); null without visits.
    virtual VisitsModel* visitsModel() = 0;
    // The speech bubble that talks with the visited general of that type, auto-released; null when it
    // cannot be made.
    virtual engine::Node* makeTalkButton(int generalType) = 0;

protected:
    ~VisitPort() = default;
};

class VisitPort::Default : public VisitPort {
public:
    VisitsModel* visitsModel() override { return nullptr; }
    engine::Node* makeTalkButton(int) override { return nullptr; }
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installVisitPort(VisitPort* port);
VisitPort& visitPort();
bool visitPortInstalled();
