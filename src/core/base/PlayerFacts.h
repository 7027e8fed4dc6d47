// PlayerFacts: the few values of the logged-in player that texts, tables and records read (identity,
// nickname, camp, barracks level, equipment sale factor, currency limits). They live in PlayerInfo, a
// layer above those readers, so the readers ask this interface and start-up installs a forwarder to
// PlayerInfo. Until one is installed, and in programs that never install one (benchmarks, fuzz
// targets), the answers are those of a freshly made PlayerInfo.
//
// The getters keep PlayerInfo's names so that a reader reads the same as before.
// Main thread only.
#pragma once

#include <string>

class PlayerFacts {
public:
    virtual ~PlayerFacts() = default;

    virtual int getID() const = 0;
    virtual int getSerVerId() const = 0;
    virtual std::string getNickName() const = 0;
    virtual int getUserCamp() const = 0;
    virtual int getShugunLevel() const = 0;
    virtual float getEquipSaleOff() const = 0;
    virtual int getCopperLimit() const = 0;
    virtual int getJCoinLimit() const = 0;
};

// The facts stay owned by the caller and must outlive their use; null restores a fresh player's.
void installPlayerFacts(const PlayerFacts* facts);
// The installed facts, or a fresh player's.
const PlayerFacts& playerFacts();
