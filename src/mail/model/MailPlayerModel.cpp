/*
 * Builds one contact in two steps: fillCommon copies the members both reply kinds share, then
 * createFriend or createMember adds the two that differ.
 */
#include "mail/model/MailPlayerModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "mail/model/MailModel.h"

void MailPlayerModel::fillCommon(engine::Dictionary* entry) {
    setName(MailRead::textOf(entry, "NickName"));
    setPlayerID(ReplyNumber::intOf(entry, "UserId"));
    setUserIconID(ReplyNumber::intOf(entry, "UserIcon"));
    setLevel(ReplyNumber::intOf(entry, "UserLevel"));
    setVip(ReplyNumber::intOf(entry, "VipLevel"));
    // Only the number 1 counts as online; 0 or 2 gives false.
    setState(ReplyNumber::intOf(entry, "Online") == 1);
    setFightPow(ReplyNumber::intOf(entry, "Power"));
}

MailPlayerModel* MailPlayerModel::createFriend(engine::Dictionary* entry) {
    auto* model = engine::create<MailPlayerModel>();
    model->fillCommon(entry);
    model->setOffLineDay(ReplyNumber::int64Of(entry, "Offlinedays"));
    model->setLiking(ReplyNumber::intOf(entry, "Favor"));
    return model;
}

MailPlayerModel* MailPlayerModel::createMember(engine::Dictionary* entry) {
    auto* model = engine::create<MailPlayerModel>();
    model->fillCommon(entry);
    // createFriend fills this same field from another member, so a reader of getOffLineDay must
    // know which factory built the model.
    model->setOffLineDay(ReplyNumber::int64Of(entry, "Offlinetimestamp"));
    model->setLiking(ReplyNumber::intOf(entry, "DevoteTotal"));
    return model;
}
