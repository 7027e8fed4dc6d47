// PlayerInfoPort: the player port (core/base/PlayerPort.h) answered by Singleton<PlayerInfo>, built on first
// use as any reader of it would. Holds nothing itself, so one instance serves across every reset of the
// singletons.
#pragma once

#include "core/base/PlayerPort.h"

class PlayerInfoPort final : public PlayerPort {
public:
    int getID() const override;
    int getSerVerId() const override;
    std::string getNickName() const override;
    int getUserCamp() const override;
    int getShugunLevel() const override;
    float getEquipSaleOff() const override;
    int getCopperLimit() const override;
    int getJCoinLimit() const override;
    void setHonor(int honor) override;
    unsigned int getGoldDiscount(float price) const override;
    void setOneKeyVisitCoinType(int type) override;
    void setOneKeyVisitCost(int cost) override;
};
