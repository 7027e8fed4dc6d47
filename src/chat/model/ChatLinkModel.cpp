/*
 * Holds one clickable area's data, filled through its setters or from a player dictionary.
 */
#include "chat/model/ChatLinkModel.h"

#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

ChatLinkModel* ChatLinkModel::create() {
    return engine::create<ChatLinkModel>();
}

// A null list clears the medals.
void ChatLinkModel::setMedlList(Array* list) {
    m_pMedals = list ? RefPtr<Array>(Array::createWithArray(list)) : RefPtr<Array>();
}

// PlayerId goes into the link id; m_playerId keeps its value.
void ChatLinkModel::setParam(Dictionary* player) {
    if (!player) return;
    m_linkId = ReplyNumber::intOf(player, "PlayerId");
    m_linkName = player->valueForKey("UserName")->getString();
    m_vip = ReplyNumber::intOf(player, "VIP");
}
