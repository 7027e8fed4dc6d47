/*
 * Answers read-only questions about the player by passing each one straight to the PlayerInfo
 * singleton. The instance is looked up again on every call and no pointer is kept here, so nothing
 * is cached between two reads.
 */
#include "core/PlayerInfoFacts.h"

#include "core/PlayerInfo.h"

namespace {
PlayerInfo* player() {
    return Singleton<PlayerInfo>::instance();
}
} // namespace

int PlayerInfoFacts::getID() const {
    return player()->getID();
}
int PlayerInfoFacts::getSerVerId() const {
    return player()->getSerVerId();
}
std::string PlayerInfoFacts::getNickName() const {
    return player()->getNickName();
}
int PlayerInfoFacts::getUserCamp() const {
    return player()->getUserCamp();
}
int PlayerInfoFacts::getShugunLevel() const {
    return player()->getShugunLevel();
}
float PlayerInfoFacts::getEquipSaleOff() const {
    return player()->getEquipSaleOff();
}
int PlayerInfoFacts::getCopperLimit() const {
    return player()->getCopperLimit();
}
int PlayerInfoFacts::getJCoinLimit() const {
    return player()->getJCoinLimit();
}
