// The arena's tests of a request answered after the player moved the selection: the request's reply is
// held, the selection moves, and the reply comes while the request is out or after its time-out,
// accepted (flag 1) or refused; it must land on the record the request was for.
#pragma once

#include "peers/WirePeer.h"
#include "ui/BaseView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct SelectionMoved {
    const char* name;
    bool late; // answered after the request's time-out
    int flag;
};

inline constexpr SelectionMoved kSelectionMoved[] = {
    {"answered while out", false, 1}, {"answered after the time-out", true, 1}, {"refused", false, 2}};

// Every later battle login (10008) is answered with flag.
inline void answerBattleLogins(WirePeer& battle, int flag) {
    battle.setScript(10008, [flag](const WirePeer::Message& m) {
        return std::vector<std::string>{WirePeer::replyJson(m, flag)};
    });
}

// The selection has moved: for a late case the request's time-out passes first (step moves the virtual
// clock by its seconds; pending says whether the request is still under way), then the held replies go.
template <class Step, class Pending>
void answerAfterTheMove(WirePeer& peer, const SelectionMoved& c, Step step, Pending pending) {
    if (c.late) {
        step(BaseView::requestTimeout() + 1);
        EXPECT_FALSE(pending()) << "the time-out has passed";
    }
    peer.holdReplies(false);
    peer.releaseHeld();
}
