/*
 * Reads one defeated player from a reply element and derives from the holder's id whether the
 * player is held; a null element leaves the defaults.
 */
#include "arena/model/DefeatedModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

DefeatedModel::DefeatedModel(engine::Dictionary* d) {
    if (!d) return;
    PeerLevel = ReplyNumber::intOf(d, "PeerLevel");
    PeerName = d->valueForKey("PeerName")->getCString();
    // The combat power is kept under this name, so getPeerVipLevel returns the power.
    PeerVipLevel = ReplyNumber::intOf(d, "Power");
    PeerSID = ReplyNumber::intOf(d, "PeerSID");
    PeerCamp = ReplyNumber::intOf(d, "PeerCamp");
    PeerUID = ReplyNumber::intOf(d, "PeerUID");
    PeerIcon = ReplyNumber::intOf(d, "PeerIcon");
    ProtectHoldTime = ReplyNumber::intOf(d, "ProtectRestTime");
    hUserId = ReplyNumber::intOf(d, "HolderId");
    hNickName = d->valueForKey("HNickName")->getCString();
    // Holder 1 gives 0 and holder 57 gives 1. Worked out only here: sethUserId does not update it.
    IsFree = hUserId > 1 ? 1 : 0;
}

DefeatedModel* DefeatedModel::create(engine::Dictionary* d) {
    return engine::create<DefeatedModel>(d);
}
