#include "arena/model/MyVassalModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

MyVassalModel::MyVassalModel(engine::Dictionary* d) {
    if (!d) return;
    Gcoin = d->valueForKey("Gcoin")->intValue();
    UserCamp = d->valueForKey("UserCamp")->intValue();
    Jcoin = d->valueForKey("Jcoin")->intValue();
    UserId = d->valueForKey("UserId")->intValue();
    UserLevel = d->valueForKey("UserLevel")->intValue();
    VipLevel = d->valueForKey("VipLevel")->intValue();
    UserName = d->valueForKey("NickName")->getCString();
    UserIcon = d->valueForKey("UserIcon")->intValue();
    ServerId = d->valueForKey("ServerId")->intValue();
}

MyVassalModel* MyVassalModel::create(engine::Dictionary* d) {
    return engine::create<MyVassalModel>(d);
}
