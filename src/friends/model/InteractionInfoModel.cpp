/*
 * Reads one friend's row into plain fields and answers whether a gift kind is full; the full flags
 * are not in the row and arrive through their setters.
 */
#include "friends/model/InteractionInfoModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"

InteractionInfoModel* InteractionInfoModel::create(engine::Dictionary* row) {
    InteractionInfoModel* model = engine::create<InteractionInfoModel>();
    if (model) model->initModel(row);
    return model;
}

void InteractionInfoModel::initModel(engine::Dictionary* row) {
    // A null row leaves the fields as they are, so a model fresh from create keeps its zero and
    // false defaults.
    if (!row) return;
    auto n = [row](const char* key) { return ReplyNumber::intOf(row, key); };
    m_friendId = n("UserId");
    m_nickName = row->valueForKey("NickName")->getString();
    m_icon = n("UserIcon");
    m_level = n("UserLevel");
    // Goes through the setter for its range check: a "GiveId" of 4 is stored as 0.
    setGiveId(n("GiveId"));
    m_bGet = n("IsGet") != 0;
    m_receiveId = n("ReceiveId");
    m_bReceive = n("IsReceive") != 0;
}

std::string InteractionInfoModel::getFriendIcon() const {
    return Singleton<PathManager>::instance()->getPlayerIconFile(m_icon);
}

bool InteractionInfoModel::isKindFull(int kind) const {
    switch (kind) {
    case 1:
        return m_bActFull;
    case 2:
        return m_bTrainFull;
    case 3:
        return m_bStrengthFull;
    default:
        return false;
    }
}
