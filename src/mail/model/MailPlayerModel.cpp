#include "mail/model/MailPlayerModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "mail/model/MailModel.h"

void MailPlayerModel::fillCommon(engine::Dictionary* entry) {
    setName(MailRead::textOf(entry, "NickName"));
    setPlayerID(MailRead::intOf(entry, "UserId"));
    setUserIconID(MailRead::intOf(entry, "UserIcon"));
    setLevel(MailRead::intOf(entry, "UserLevel"));
    setVip(MailRead::intOf(entry, "VipLevel"));
    setState(MailRead::intOf(entry, "Online") == 1);
    setFightPow(MailRead::intOf(entry, "Power"));
}

MailPlayerModel* MailPlayerModel::createFriend(engine::Dictionary* entry) {
    auto* model = engine::create<MailPlayerModel>();
    model->fillCommon(entry);
    model->setOffLineDay(MailRead::int64Of(entry, "Offlinedays"));
    model->setLiking(MailRead::intOf(entry, "Favor"));
    return model;
}

MailPlayerModel* MailPlayerModel::createMember(engine::Dictionary* entry) {
    auto* model = engine::create<MailPlayerModel>();
    model->fillCommon(entry);
    model->setOffLineDay(MailRead::int64Of(entry, "Offlinetimestamp"));
    model->setLiking(MailRead::intOf(entry, "DevoteTotal"));
    return model;
}
