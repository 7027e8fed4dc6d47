// The walk of a table over requests whose reply writes what the server changed: each row opens its
// panel and sends its request with the answer held by the game peer; while it is out the screen is held
// and nothing is written; once released the screen is free and the change is written, once (a row's
// check reads exact values, so that a change written twice fails it).
// Header only, over a fixture with the loopback game peer (PanelNetTest).
#pragma once

#include "support/HeldScreen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace testsupport {

struct StoredRequestRow {
    const char* name;
    long long type;
    std::function<void()> open; // the panel shown, ready for the request
    std::function<void()> send; // the panel's own action
    std::function<bool()> written;
};

template <class Fixture> class StoredRequestWalk : public Fixture {
protected:
    void walkStored(const std::vector<StoredRequestRow>& rows) {
        for (const StoredRequestRow& row : rows) {
            SCOPED_TRACE(row.name);
            row.open();
            if (::testing::Test::HasFatalFailure()) return;
            HeldScreen screen;
            const std::size_t sent = this->game.countOf(row.type);
            this->game.holdReplies(true);
            row.send();
            ASSERT_TRUE(this->pumpUntil([&] { return this->game.countOf(row.type) == sent + 1; }));
            EXPECT_TRUE(screenHeld());
            EXPECT_FALSE(row.written());
            this->game.holdReplies(false);
            EXPECT_EQ(this->game.releaseHeld(), 1u);
            ASSERT_TRUE(this->pumpUntil([] { return !screenHeld(); }));
            // A second of game time for what a reply applies a moment later (a card training's result).
            this->stepSeconds(1.0, 0.1f);
            this->settle();
            EXPECT_TRUE(row.written());
            EXPECT_EQ(this->game.countOf(row.type), sent + 1);
        }
    }
};

} // namespace testsupport
