// A mixin for the inventory's panel fixtures: a request sent with its reply held by the game peer
// (accepted or refused as the test says), what the player does while it is out (moves the selection,
// asks again, lets the time-out pass), and the held replies let go with everything they lead to (a bag
// asked again) answered.
#pragma once

#include "ui/BaseView.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// What the player does while a request is out, before the server answers it.
enum class WhileOut {
    Move,               // moves the selection to another record
    TurnedAway,         // moves, then asks for the other record while the first is under way
    MoveAfterTimeOut,   // moves, and moves again after the time-out
    SecondAfterTimeOut, // moves, and asks for the other record after the time-out
};

// One row of a table: which ask, what the player does meanwhile, and whether the server refuses the
// first ask (a second ask, when one goes, gets the other answer).
template <class Ask> struct HeldCase {
    Ask ask;
    WhileOut step;
    bool firstRefused;

    std::string name(const std::string& askName) const {
        static const char* const steps[] = {"moved while out", "a second ask turned away",
                                            "moved after the time-out", "a second ask after the time-out"};
        return askName + ", " + steps[static_cast<int>(step)] + (firstRefused ? ", refused" : ", accepted");
    }
};

// Every ask with every step, accepted and refused.
template <class Ask> std::vector<HeldCase<Ask>> heldCases(std::initializer_list<Ask> asks) {
    std::vector<HeldCase<Ask>> cases;
    for (Ask ask : asks)
        for (WhileOut step :
             {WhileOut::Move, WhileOut::TurnedAway, WhileOut::MoveAfterTimeOut, WhileOut::SecondAfterTimeOut})
            for (bool refused : {false, true})
                cases.push_back({ask, step, refused});
    return cases;
}

template <class Base> class HeldRequests : public Base {
protected:
    // Holds every reply from now on, sends (refused when refused) and waits until the request reached the
    // peer; false when it did not.
    bool sendHeld(long long type, bool refused, const std::function<void()>& send) {
        this->game.holdReplies(true);
        const std::size_t before = this->game.countOf(type);
        if (refused) this->game.refuse(type, R"({"-1":"No"})");
        send();
        const bool sent = this->pumpUntil([&] { return this->game.countOf(type) > before; });
        if (refused) this->game.clearScript(type);
        return sent;
    }
    // With a request of type out (sent by sendHeld): the player moves, then does what the step says.
    // askOther asks for the other record; moveAgain moves again. True when a second request went out
    // that the server will accept.
    bool whileOut(WhileOut step, long long type, bool firstRefused, const std::function<void()>& move,
                  const std::function<void()>& askOther, const std::function<void()>& moveAgain) {
        move();
        switch (step) {
        case WhileOut::Move:
            return false;
        case WhileOut::TurnedAway: {
            const std::size_t before = this->game.countOf(type);
            askOther();
            this->settle();
            EXPECT_EQ(this->game.countOf(type), before) << "the desk turns a second ask away";
            return false;
        }
        case WhileOut::MoveAfterTimeOut:
            this->stepSeconds(BaseView::requestTimeout() + 1);
            moveAgain();
            return false;
        case WhileOut::SecondAfterTimeOut:
            this->stepSeconds(BaseView::requestTimeout() + 1);
            EXPECT_TRUE(sendHeld(type, !firstRefused, askOther));
            return firstRefused;
        }
        return false;
    }
    // Lets the held replies go; true once the panel has nothing under way and what the replies asked
    // for is answered too.
    bool answerHeld(BaseView* panel) {
        this->game.holdReplies(false);
        this->game.releaseHeld();
        this->settle();
        const bool done = this->pumpUntil([panel] { return !panel->isRequestPending(); });
        this->settle();
        return done;
    }
};
