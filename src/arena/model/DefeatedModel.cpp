#include "arena/model/DefeatedModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

DefeatedModel::DefeatedModel(engine::Dictionary* d) {
    if (!d) return;
    PeerLevel = d->valueForKey("PeerLevel")->intValue();
    PeerName = d->valueForKey("PeerName")->getCString();
    PeerVipLevel = d->valueForKey("Power")->intValue();
    PeerSID = d->valueForKey("PeerSID")->intValue();
    PeerCamp = d->valueForKey("PeerCamp")->intValue();
    PeerUID = d->valueForKey("PeerUID")->intValue();
    PeerIcon = d->valueForKey("PeerIcon")->intValue();
    ProtectHoldTime = d->valueForKey("ProtectRestTime")->intValue();
    hUserId = d->valueForKey("HolderId")->intValue();
    hNickName = d->valueForKey("HNickName")->getCString();
    IsFree = hUserId > 1 ? 1 : 0;
}

DefeatedModel* DefeatedModel::create(engine::Dictionary* d) {
    return engine::create<DefeatedModel>(d);
}
