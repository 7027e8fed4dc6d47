// Fixture for the connection suites: a running empty scene, loopback game and battle peers on ports
// the OS chose, the login controller pointing at them, and no singleton left over between tests.
//
// Time-based behaviour is stepped on the virtual clock (stepSeconds); waiting for bytes from a peer
// polls with frames of dt 0 (pumpUntil), bounded only by the hang guard since the bytes cross threads.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"
#include "peers/BattlePeer.h"
#include "peers/GamePeer.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A panel-like callback target that records every reply it gets.
class ReplyProbe : public engine::Object {
public:
    void onReply(engine::Object* reply);
    std::vector<engine::RefPtr<engine::Dictionary>> replies;
    std::function<void(engine::Dictionary*)> then;
    engine::Dictionary* last() const { return replies.empty() ? nullptr : replies.back().get(); }
};

class CustomTip;

// The toasts on the running scene, in z order.
std::vector<CustomTip*> runningToasts();
// About 9 KB of text that deflate hardly shrinks: a request near the 10,240-byte limit.
std::string incompressibleText(uint32_t seed);
// Calls step(dt) until pred holds: false after kDriveSeconds of game time (or the hang guard). While a
// connection or the HTTP client awaits a reply, steps of dt 0 give the peer a few seconds of real time
// first, so that a time-out counted in game time never fires only because the frames ran ahead of a
// loopback peer on a loaded machine.
bool driveWithReplyGrace(const std::function<void(float dt)>& step, const std::function<bool()>& pred);

class NetTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames of dt 0 until pred holds (false after the hang guard).
    bool pumpUntil(const std::function<bool()>& pred);
    // Steps frames of 0.05 s on the virtual clock until pred holds: false after kDriveSeconds of game
    // time (or the hang guard). While a connection awaits a reply, frames of dt 0 give the peer a few
    // seconds of real time first.
    bool driveUntil(const std::function<bool()>& pred);
    // Steps the virtual clock seconds forward in frames of dt.
    void stepSeconds(double seconds, float dt = 1.0f);
    // Lets a few frames pass; every request sent before it returns has reached its peer, and every reply
    // the peers wrote before then has been handled.
    void settle(int frames = 20);

    // A reply that must land on its own record: first() makes a request of type, whose answer peer holds;
    // second() then moves the selection and asks again, before the first's time-out (the request helper
    // turns it away) or after it (it leaves); then every answer is let through and handled. False when
    // the first did not leave, or the second left or not otherwise than so.
    bool askTwice(WirePeer& peer, long long type, const std::function<void()>& first,
                  const std::function<void()>& second, bool afterTimeOut);
    // The table of askTwice: the second turned away, then after the time-out accepted and refused (the
    // first accepted in each).
    struct TwoAsks {
        const char* name;
        bool afterTimeOut;
        bool secondAccepted;
        bool secondTaken() const { return afterTimeOut && secondAccepted; }
    };
    static constexpr TwoAsks kTwoAsks[] = {{"while out", false, false},
                                           {"after the time-out", true, true},
                                           {"after the time-out, the second refused", true, false}};

    // The request of type that send makes, left unanswered by the game peer until its time-out has passed
    // (the peer's script for type cleared then): its message, to answer late by hand. False (message
    // untouched) when none left.
    bool leaveUnanswered(long long type, const std::function<void()>& send, WirePeer::Message& message);

    // The game peer closes its end; true once the game connection has seen it gone (nothing can leave).
    bool dropGameConnection();
    // Connects the game connection and answers its login; returns the login reply.
    engine::Dictionary* loginGame(ReplyProbe& probe);

    GamePeer game;
    BattlePeer battle;
    BattlePeer pvp;
};
