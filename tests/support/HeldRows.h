// A table of requests whose reply writes what the server changed (RequestOptions::stores), each run
// against the loopback game peer over a HeldScreen: the row shows its panel with the replies let through,
// then does the panel's own action with them held. Once its request has left, the screen is held and the
// change is not yet written; let through, the reply writes it and the screen is free again. Every panel
// is closed after each row. Mixed into a fixture: class XTest : public testsupport::HeldRows<YTest> {}.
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
    std::function<void()> show;    // the panel up, its own loads answered
    std::function<void()> act;     // the panel's action, which sends type
    std::function<bool()> written; // whether the reply's change is in the player's records
};

template <class Fixture> class HeldRows : public Fixture {
protected:
    // onVirtualClock: the waits step game time (a change written once an effect has played).
    void checkHeldRows(const std::vector<HeldRow>& rows, bool onVirtualClock = false) {
        const HeldScreen screen;
        const auto wait = [&](const std::function<bool()>& done) {
            return onVirtualClock ? this->driveUntil(done) : this->pumpUntil(done);
        };
        for (const HeldRow& row : rows) {
            SCOPED_TRACE(row.name);
            row.show();
            const std::size_t before = this->game.countOf(row.type);
            this->game.holdReplies(true);
            row.act();
            EXPECT_TRUE(wait([&] { return this->game.countOf(row.type) == before + 1; }))
                << "the request left";
            EXPECT_TRUE(screenHeld()) << "held while the reply is out";
            EXPECT_FALSE(row.written()) << "nothing written before the reply";
            this->game.holdReplies(false);
            this->game.releaseHeld();
            EXPECT_TRUE(wait([&] { return row.written() && !screenHeld(); }))
                << "the reply writes its change and the screen is free";
            panels()->removeAllView();
            this->settle();
        }
    }
};

} // namespace testsupport
