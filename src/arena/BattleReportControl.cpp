#include "arena/BattleReportControl.h"

void BattleReportControl::getBattleReportFromService(engine::Dictionary* reply) {
    m_pReports = engine::RefPtr<engine::Array>::adopt(new engine::Array());
    engine::Object* body = reply ? reply->objectForKey("body") : nullptr;
    engine::Array* list = dynamic_cast<engine::Array*>(body);
    if (auto* d = dynamic_cast<engine::Dictionary*>(body)) {
        for (engine::DictElement* entry : *d) {
            if ((list = dynamic_cast<engine::Array*>(entry->getObject()))) break;
        }
    }
    if (list) m_pReports->addObjectsFromArray(list);
}
