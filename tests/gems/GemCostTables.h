// The gem window's cost and sale tables as its slots reply (16012) brings them: asked of the game peer
// through the city connection and stored, for the gem suites' fixtures.
#pragma once

#include "gems/TreasureReplies.h"
#include "net/CitySocket.h"
#include "support/NetTest.h"

// pump: the fixture's pumpUntil. False when no reply came.
template <class Pump> bool loadGemCostTables(Pump&& pump) {
    ReplyProbe slots;
    Singleton<CitySocket>::instance()->sendWithType(
        TreasureReplies::kSlotsType, &slots, callfuncO_selector(ReplyProbe::onReply), nullptr, nullptr);
    if (!pump([&] { return !slots.replies.empty(); })) return false;
    TreasureReplies::readSlots(slots.last());
    return true;
}
