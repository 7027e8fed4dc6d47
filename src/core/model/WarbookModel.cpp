/*
 * Builds a war book from one dictionary: create runs init, which reads every field by its key and
 * itself fails only when the dictionary is null.
 */
#include "core/model/WarbookModel.h"

#include "core/model/OwnedRecordReading.h"
#include "engine/Create.h"

using namespace inventory_reading;

WarbookModel* WarbookModel::create(const engine::Dictionary* info) {
    return engine::create<WarbookModel>(&WarbookModel::init, info);
}

bool WarbookModel::init(const engine::Dictionary* info) {
    if (!info) return false;
    // The level, EquipId and EquipType are assigned directly below, past the setters that report a
    // written key, so one stamp here covers all three.
    SortKeyStamp::keyWritten();
    m_ObtainTime = ReplyNumber::intOf(info, "ObtainTime");
    m_UserId = ReplyNumber::intOf(info, "UserId");
    m_EquipStatus = ReplyNumber::intOf(info, "EquipStatus");
    m_CurrentExp = ReplyNumber::intOf(info, "CurrentExp");
    m_StrengthenLevel = ReplyNumber::intOf(info, "StrengthenLevel");
    m_EquipId = ReplyNumber::intOf(info, "EquipId");
    m_EnhanceDefense = floatOf(info, "EnhanceDefense");
    m_EnhanceLife = floatOf(info, "EnhanceLife");
    m_EnhanceAttack = floatOf(info, "EnhanceAttack");
    m_EquipType = ReplyNumber::intOf(info, "EquipType");
    m_GeneralId = truncatedOf(info, "GeneralId");
    return true;
}
