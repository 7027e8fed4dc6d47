/*
 * Fills a treasure record from a dictionary, field by field under fixed keys; the factory hands
 * the dictionary to the initialiser, which refuses a null one.
 */
#include "inventory/model/TreasureModel.h"

#include "engine/Create.h"
#include "inventory/model/OwnedRecordReading.h"

using namespace inventory_reading;

TreasureModel* TreasureModel::create(const engine::Dictionary* info) {
    return engine::create<TreasureModel>(&TreasureModel::init, info);
}

bool TreasureModel::init(const engine::Dictionary* info) {
    // Refuses before any field is written.
    if (!info) return false;
    m_ObtainTime = intOf(info, "ObtainTime");
    // The bonuses are read as floats, while time, status, experience, level and type are read as
    // integers.
    m_EnhanceSpeed = floatOf(info, "EnhanceSpeed");
    m_UserId = intOf(info, "UserId");
    m_EquipStatus = intOf(info, "EquipStatus");
    m_CurrentExp = intOf(info, "CurrentExp");
    m_StrengthenLevel = intOf(info, "StrengthenLevel");
    m_EquipId = intOf(info, "EquipId");
    m_EnhanceForce = floatOf(info, "EnhanceForce");
    m_EnhanceLeader = floatOf(info, "EnhanceLeader");
    m_EnhanceWit = floatOf(info, "EnhanceWit");
    m_EquipType = intOf(info, "EquipType");
    m_GeneralId = truncatedOf(info, "GeneralId");
    return true;
}
