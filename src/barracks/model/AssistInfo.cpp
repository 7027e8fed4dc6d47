#include "barracks/model/AssistInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

namespace {
int intOf(engine::Dictionary* d, const char* key) {
    return d->valueForKey(key)->intValue();
}
} // namespace

void AssistInfo::read(engine::Dictionary* d) {
    if (!d) return;
    m_status = intOf(d, "Status");
    m_addValue1 = intOf(d, "AddValue1");
    m_addValue2 = intOf(d, "AddValue2");
    m_terseId1 = intOf(d, "TerseId1");
    m_terseId2 = intOf(d, "TerseId2");
    m_needItemNum = intOf(d, "NeedItemNum");
    m_cfgAssistId = intOf(d, "CfgAssistId");
    m_needItemId = intOf(d, "NeedItemId");
    m_userHaveNum = intOf(d, "UserHaveNum");
    m_generalId = intOf(d, "GeneralId");
    m_generalType = intOf(d, "GeneralType");
}

AssistInfo* AssistInfo::create(engine::Dictionary* info) {
    return engine::create<AssistInfo>(&AssistInfo::read, info);
}
