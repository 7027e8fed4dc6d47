/*
 * Passes the player port's reads and writes on to the game's state objects, unchanged and without
 * checks. The object is fetched inside each call, so the port keeps no pointer that could go
 * stale.
 */
#include "core/PlayerInfoPort.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"

int PlayerInfoPort::getID() const {
    return player()->getID();
}
int PlayerInfoPort::getSerVerId() const {
    return player()->getSerVerId();
}
std::string PlayerInfoPort::getNickName() const {
    return player()->getNickName();
}
int PlayerInfoPort::getUserCamp() const {
    return player()->getUserCamp();
}
int PlayerInfoPort::getShugunLevel() const {
    return player()->getShugunLevel();
}
float PlayerInfoPort::getEquipSaleOff() const {
    return player()->getEquipSaleOff();
}
int PlayerInfoPort::getCopperLimit() const {
    return player()->getCopperLimit();
}
int PlayerInfoPort::getJCoinLimit() const {
    return player()->getJCoinLimit();
}
void PlayerInfoPort::setHonor(int honor) {
    player()->setHonor(honor);
}
// The one call here answered by global() instead of player(), so its result does not come through
// PlayerInfo.
unsigned int PlayerInfoPort::getGoldDiscount(float price) const {
    return global()->getGoldDiscount(price);
}
void PlayerInfoPort::setOneKeyVisitCoinType(int type) {
    player()->setOneKeyVisitCoinType(type);
}
void PlayerInfoPort::setOneKeyVisitCost(int cost) {
    player()->setOneKeyVisitCost(cost);
}
