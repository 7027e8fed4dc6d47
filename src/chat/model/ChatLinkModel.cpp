#include "chat/model/ChatLinkModel.h"

#include "engine/Create.h"
#include "engine/String.h"

using namespace engine;

ChatLinkModel* ChatLinkModel::create() {
    return engine::create<ChatLinkModel>();
}

void ChatLinkModel::setMedlList(Array* list) {
    m_pMedals = list ? RefPtr<Array>(Array::createWithArray(list)) : RefPtr<Array>();
}

void ChatLinkModel::setParam(Dictionary* player) {
    if (!player) return;
    m_linkId = player->valueForKey("PlayerId")->intValue();
    m_linkName = player->valueForKey("UserName")->getString();
    m_vip = player->valueForKey("VIP")->intValue();
}
