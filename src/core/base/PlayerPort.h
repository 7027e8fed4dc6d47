// PlayerPort: the few values of the logged-in player that texts, tables and records read (identity,
// nickname, camp, barracks level, equipment sale factor, currency limits). They live in PlayerInfo, a
// layer above those readers; the getters keep PlayerInfo's names so that a reader reads the same.
//
// Answered by PlayerInfoPort (core/), installed by installGameHooks. The default (no player): the
// values of a freshly made PlayerInfo (PlayerPort_test compares them). Main thread only.
#pragma once

#include <string>

class PlayerPort {
public:
    class Default;

    virtual int getID() const = 0;
    virtual int getSerVerId() const = 0;
    virtual std::string getNickName() const = 0;
    virtual int getUserCamp() const = 0;
    virtual int getShugunLevel() const = 0;
    virtual float getEquipSaleOff() const = 0;
    virtual int getCopperLimit() const = 0;
    virtual int getJCoinLimit() const = 0;
    // The player's honour, as a record that carries it sets it.
    virtual void setHonor(int honor) = 0;
    // A gold price after the player's VIP discount (Global::getGoldDiscount).
    virtual unsigned int getGoldDiscount(float price) const = 0;
    // The one-key visit's price, which the friend list reply carries.
    virtual void setOneKeyVisitCoinType(int) {}
    virtual void setOneKeyVisitCost(int) {}

protected:
    ~PlayerPort() = default;
};

class PlayerPort::Default : public PlayerPort {
public:
    int getID() const override { return 0; }
    int getSerVerId() const override { return 0; }
    std::string getNickName() const override { return std::string(); }
    int getUserCamp() const override { return 0; }
    int getShugunLevel() const override { return 0; }
    float getEquipSaleOff() const override { return 0; }
    int getCopperLimit() const override;
    int getJCoinLimit() const override;
    void setHonor(int) override {}
    unsigned int getGoldDiscount(float price) const override;
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installPlayerPort(PlayerPort* port);
PlayerPort& playerPort();
bool playerPortInstalled();
