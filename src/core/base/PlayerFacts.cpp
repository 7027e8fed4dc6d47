/*
 * Hands readers either the installed facts or a constant set of starting values, chosen anew at
 * each call, so an install takes effect from the next playerFacts().
 */
#include "core/base/PlayerFacts.h"

#include <climits>

namespace {

// PlayerInfo's initial values; PlayerFacts_test compares them with a freshly made one.
struct FreshPlayerFacts final : PlayerFacts {
    int getID() const override { return 0; }
    int getSerVerId() const override { return 0; }
    std::string getNickName() const override { return std::string(); }
    int getUserCamp() const override { return 0; }
    int getShugunLevel() const override { return 0; }
    float getEquipSaleOff() const override { return 0; }
    // The largest int, so no int amount exceeds the limit before a player is known.
    int getCopperLimit() const override { return INT_MAX; }
    int getJCoinLimit() const override { return INT_MAX; }
};

const FreshPlayerFacts g_fresh;
const PlayerFacts* g_facts = nullptr;

} // namespace

void installPlayerFacts(const PlayerFacts* facts) {
    g_facts = facts;
}

const PlayerFacts& playerFacts() {
    return g_facts ? *g_facts : g_fresh;
}
