// A table over requests whose reply writes what the server changed: each row sets its panel up, then
// does the panel's real action while the game peer holds its replies. The screen is held from the send while
// the reply is out, nothing of the change is written yet; once the reply is let through, the change is
// written and the screen is free. Header only.
#pragma once

#include "peers/GamePeer.h"
#include "support/HeldScreen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace testsupport {

struct HeldReplyRow {
    const char* name;
    long long type;                // what the action sends
    std::function<void()> prepare; // the panel set up as the row needs, its replies let through (or null)
    std::function<void()> act;     // the panel's action
    std::function<bool()> written; // whether the reply's change is in the player's records
};

// pump: the fixture's pumpUntil.
inline void expectHeldUntilWritten(GamePeer& game,
                                   const std::function<bool(const std::function<bool()>&)>& pump,
                                   const HeldReplyRow& row) {
    SCOPED_TRACE(row.name);
    if (row.prepare) row.prepare();
    ASSERT_FALSE(screenHeld()) << "free before the action";
    const std::size_t sent = game.countOf(row.type);
    game.holdReplies(true);
    row.act();
    ASSERT_TRUE(pump([&] { return game.countOf(row.type) == sent + 1; }));
    EXPECT_TRUE(screenHeld()) << "held while the reply is out";
    EXPECT_FALSE(row.written()) << "nothing written before the reply";
    game.holdReplies(false);
    EXPECT_EQ(game.releaseHeld(), 1u);
    EXPECT_TRUE(pump([&] { return row.written() && !screenHeld(); })) << "written, and the screen free";
}

} // namespace testsupport
