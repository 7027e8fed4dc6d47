/*
 * Copies the inspire and revive offer out of a reply, overwriting the earlier one.
 */
#include "battle/model/InspireInfoModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

InspireInfoModel* InspireInfoModel::create() {
    return engine::create<InspireInfoModel>();
}

void InspireInfoModel::initWithDict(const engine::Dictionary* reply, bool withPercent) {
    setPay(ReplyNumber::intOf(reply, "Pay"));
    // Read without this condition, a revive reply would reset the bonus to 0.
    if (withPercent) setAddPercent(ReplyNumber::intOf(reply, "AddPercent"));
    // Stays null for a null reply or a NextInfo of another type, and the four values below then
    // read 0.
    const auto* next =
        reply ? dynamic_cast<const engine::Dictionary*>(reply->objectForKey("NextInfo")) : nullptr;
    setNextEmbraveFee(ReplyNumber::intOf(next, "NextEmbraveFee"));
    setCanEmbrave(ReplyNumber::intOf(next, "CanEmbrave"));
    setCanRelive(ReplyNumber::intOf(next, "CanRelive"));
    setNextReliveFee(ReplyNumber::intOf(next, "NextReliveFee"));
    setIsDataUpdated(true);
}
