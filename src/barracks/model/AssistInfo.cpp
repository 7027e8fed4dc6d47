/*
 * Copies a server dictionary into a record: create passes read to the engine's factory as the
 * initialiser, and read looks up one integer per field.
 */
#include "barracks/model/AssistInfo.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

void AssistInfo::read(engine::Dictionary* d) {
    // Returning early leaves the fields at the zeros of their declarations, so a null dictionary
    // still gives a complete record.
    if (!d) return;
    m_status = ReplyNumber::intOf(d, "Status");
    m_addValue1 = ReplyNumber::intOf(d, "AddValue1");
    m_addValue2 = ReplyNumber::intOf(d, "AddValue2");
    m_terseId1 = ReplyNumber::intOf(d, "TerseId1");
    m_terseId2 = ReplyNumber::intOf(d, "TerseId2");
    m_needItemNum = ReplyNumber::intOf(d, "NeedItemNum");
    m_cfgAssistId = ReplyNumber::intOf(d, "CfgAssistId");
    m_needItemId = ReplyNumber::intOf(d, "NeedItemId");
    m_userHaveNum = ReplyNumber::intOf(d, "UserHaveNum");
    m_generalId = ReplyNumber::intOf(d, "GeneralId");
    m_generalType = ReplyNumber::intOf(d, "GeneralType");
}

AssistInfo* AssistInfo::create(engine::Dictionary* info) {
    return engine::create<AssistInfo>(&AssistInfo::read, info);
}
