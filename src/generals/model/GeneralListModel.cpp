#include "generals/model/GeneralListModel.h"

#include "engine/Array.h"
#include "engine/String.h"
#include "net/base/NetReply.h"

void GeneralListModel::setGeneralListInfo(engine::Array* generals) {
    if (!generals) return;
    for (engine::Object* item : *generals) {
        auto* info = dynamic_cast<engine::Dictionary*>(item);
        if (!info) continue;
        GeneralModel* general = GeneralModel::create();
        general->setGeneralId(info->valueForKey("GeneralId")->intValue());
        general->setGeneralType(info->valueForKey("GeneralType")->intValue());
        m_generals[general->getGeneralId()] = general;
    }
}

GeneralModel* GeneralListModel::getGeneralModelById(int id) const {
    auto it = m_generals.find(id);
    return it == m_generals.end() ? nullptr : it->second.get();
}

void GeneralListModel::setEmbattleGeneral(engine::Dictionary* formation) {
    if (!m_pEmbattle) m_pEmbattle = engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    if (!formation) return;
    for (engine::DictElement* e : *formation)
        m_pEmbattle->setObject(e->getObject(), e->getStrKey());
}

void GeneralListModel::setResistInfo(engine::Dictionary* reply) {
    m_pResist = nullptr;
    if (!NetReply::succeeded(reply)) return;
    auto* body = dynamic_cast<engine::Dictionary*>(reply->objectForKey("body"));
    if (body) m_pResist = dynamic_cast<engine::Array*>(body->objectForKey("Revenge"));
}
