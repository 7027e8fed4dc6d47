/*
 * Prices a recruit and charges for it, with one flag carrying the currency from recruitPrice to
 * the other two functions.
 */
#include "generals/RecruitPrice.h"

#include "config/GeneralConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "net/base/ReplyNumber.h"

int recruitPrice(const GeneralConfig* row, bool* gold) {
    // A null row counts as not gold, so *gold is written before the early return too.
    const bool inGold = row && row->getinviteCostType() == 1;
    if (gold) *gold = inGold;
    if (!row) return 0;
    return inGold ? global()->getGoldPrice(static_cast<float>(row->getPrice())) : row->getPrice();
}

int recruitMoney(bool gold) {
    PlayerInfo* player = ::player();
    return gold ? player->getGold() : player->getJCoin();
}

void payRecruit(int price, bool gold) {
    PlayerInfo* player = ::player();
    if (gold)
        player->setGold(ReplyNumber::subtract(player->getGold(), price));
    else
        player->setJCoin(ReplyNumber::subtract(player->getJCoin(), price));
}
