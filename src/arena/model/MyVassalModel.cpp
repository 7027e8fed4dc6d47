/*
 * Reads one vassal from a reply element into plain fields, which VassalCell shows as texts and
 * portrait.
 */
#include "arena/model/MyVassalModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

MyVassalModel::MyVassalModel(engine::Dictionary* d) {
    // A null element leaves the numbers at 0 and the name empty.
    if (!d) return;
    Gcoin = ReplyNumber::intOf(d, "Gcoin");
    UserCamp = ReplyNumber::intOf(d, "UserCamp");
    Jcoin = ReplyNumber::intOf(d, "Jcoin");
    UserId = ReplyNumber::intOf(d, "UserId");
    UserLevel = ReplyNumber::intOf(d, "UserLevel");
    VipLevel = ReplyNumber::intOf(d, "VipLevel");
    // The name comes under "NickName", unlike the other keys, which match their fields.
    UserName = d->valueForKey("NickName")->getCString();
    UserIcon = ReplyNumber::intOf(d, "UserIcon");
    ServerId = ReplyNumber::intOf(d, "ServerId");
}

MyVassalModel* MyVassalModel::create(engine::Dictionary* d) {
    return engine::create<MyVassalModel>(d);
}
