// A table of requests whose reply writes what the server changed (RequestOptions::stores), each run
// against the loopback game peer over a HeldScreen: each row sets its panel up with the replies let
// through, then does the panel's own action with them held. Once its request has left, the screen is
// held and the change is not yet written; let through, the reply writes it and the screen is free again.
// Mixed into a fixture (class XTest : public testsupport::HeldRows<YTest> {}): expectHeld checks one
// row over the caller's HeldScreen; checkHeldRows runs a table over a HeldScreen of its own and closes
// every panel after each row.
#pragma once

#include "support/HeldScreen.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace testsupport {

struct HeldRow {
    const char* name;
    long long type;                // the request that holds the screen
    std::function<void()> show;    // the panel up as the row needs, its own loads answered (or null)
    std::function<void()> act;     // the panel's action, which sends type
    std::function<bool()> written; // whether the reply's change is in the player's records
    // A touch that would drop the reply (a cancel, the frame's close) while it is out, or null; answers
    // whether the panel is still up after it.
    std::function<bool()> leave;
};

template <class Fixture> class HeldRows : public Fixture {
protected:
    // One row, over the caller's HeldScreen. onVirtualClock: the waits step game time (driveUntil), for
    // a change written a moment after its reply; else they pump (pumpUntil). A row's check reads exact
    // values, so that a change written twice fails it.
    void expectHeld(const HeldRow& row, bool onVirtualClock = false) {
        SCOPED_TRACE(row.name);
        const auto wait = [&](const std::function<bool()>& done) {
            return onVirtualClock ? this->driveUntil(done) : this->pumpUntil(done);
        };
        if (row.show) row.show();
        ASSERT_FALSE(screenHeld()) << "free before the action";
        const std::size_t sent = this->game.countOf(row.type);
        this->game.holdReplies(true);
        row.act();
        ASSERT_TRUE(wait([&] { return this->game.countOf(row.type) == sent + 1; })) << "the request left";
        EXPECT_TRUE(screenHeld()) << "held while the reply is out";
        if (row.leave) {
            EXPECT_TRUE(row.leave()) << "the touch is swallowed";
        }
        EXPECT_FALSE(row.written()) << "nothing written before the reply";
        this->game.holdReplies(false);
        EXPECT_GE(this->game.releaseHeld(), 1u);
        EXPECT_TRUE(wait([&] { return row.written() && !screenHeld(); }))
            << "the reply writes its change and the screen is free";
        EXPECT_EQ(this->game.countOf(row.type), sent + 1) << "nothing asked again";
    }
    // A table over a HeldScreen of its own, every panel closed after each row.
    void checkHeldRows(const std::vector<HeldRow>& rows, bool onVirtualClock = false) {
        const HeldScreen screen;
        for (const HeldRow& row : rows) {
            expectHeld(row, onVirtualClock);
            panels()->removeAllView();
            this->settle();
        }
    }
};

} // namespace testsupport
