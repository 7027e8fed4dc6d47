/*
 * Loads the inspire and revive offer from a reply, taking the price paid from its top level and
 * what comes next from the nested "NextInfo".
 */
#include "boss/model/InspireInfoModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

namespace {

int intOf(const engine::Dictionary* dict, const char* key) {
    return dict ? dict->valueForKey(key)->intValue() : 0;
}

} // namespace

InspireInfoModel* InspireInfoModel::create() {
    return engine::create<InspireInfoModel>();
}

void InspireInfoModel::initWithDict(const engine::Dictionary* reply, bool withPercent) {
    setPay(intOf(reply, "Pay"));
    // Without the flag the former bonus stays, so a reply to reviving does not wipe it.
    if (withPercent) setAddPercent(intOf(reply, "AddPercent"));
    const auto* next =
        reply ? dynamic_cast<const engine::Dictionary*>(reply->objectForKey("NextInfo")) : nullptr;
    // Without "NextInfo" all four values are set to 0, which withdraws both offers.
    setNextEmbraveFee(intOf(next, "NextEmbraveFee"));
    setCanEmbrave(intOf(next, "CanEmbrave"));
    setCanRelive(intOf(next, "CanRelive"));
    setNextReliveFee(intOf(next, "NextReliveFee"));
    setIsDataUpdated(true);
}
