/*
 * Fills a war book record from a dictionary under fixed keys and signals the sort key stamp each
 * time it does so.
 */
#include "inventory/model/WarbookModel.h"

#include "engine/Create.h"
#include "inventory/model/OwnedRecordReading.h"

using namespace inventory_reading;

WarbookModel* WarbookModel::create(const engine::Dictionary* info) {
    return engine::create<WarbookModel>(&WarbookModel::init, info);
}

bool WarbookModel::init(const engine::Dictionary* info) {
    if (!info) return false;
    // Placed after the null check, so a refused dictionary does not touch the stamp; a new path
    // that fills these fields needs the same call.
    SortKeyStamp::keyWritten();
    m_ObtainTime = intOf(info, "ObtainTime");
    m_UserId = intOf(info, "UserId");
    m_EquipStatus = intOf(info, "EquipStatus");
    m_CurrentExp = intOf(info, "CurrentExp");
    m_StrengthenLevel = intOf(info, "StrengthenLevel");
    m_EquipId = intOf(info, "EquipId");
    m_EnhanceDefense = floatOf(info, "EnhanceDefense");
    m_EnhanceLife = floatOf(info, "EnhanceLife");
    m_EnhanceAttack = floatOf(info, "EnhanceAttack");
    m_EquipType = intOf(info, "EquipType");
    m_GeneralId = truncatedOf(info, "GeneralId");
    return true;
}
