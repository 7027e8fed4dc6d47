/*
 * Builds a treasure record from one reply dictionary: create hands it to init, which copies each
 * value into its field through the reader for that field's kind of number.
 */
#include "core/model/TreasureModel.h"

#include "core/model/OwnedRecordReading.h"
#include "engine/Create.h"

using namespace inventory_reading;

TreasureModel* TreasureModel::create(const engine::Dictionary* info) {
    return engine::create<TreasureModel>(&TreasureModel::init, info);
}

bool TreasureModel::init(const engine::Dictionary* info) {
    // Refusing before any field is written is what makes create answer null.
    if (!info) return false;
    m_ObtainTime = ReplyNumber::intOf(info, "ObtainTime");
    m_EnhanceSpeed = floatOf(info, "EnhanceSpeed");
    m_UserId = ReplyNumber::intOf(info, "UserId");
    m_EquipStatus = ReplyNumber::intOf(info, "EquipStatus");
    m_CurrentExp = ReplyNumber::intOf(info, "CurrentExp");
    m_StrengthenLevel = ReplyNumber::intOf(info, "StrengthenLevel");
    m_EquipId = ReplyNumber::intOf(info, "EquipId");
    m_EnhanceForce = floatOf(info, "EnhanceForce");
    m_EnhanceLeader = floatOf(info, "EnhanceLeader");
    m_EnhanceWit = floatOf(info, "EnhanceWit");
    m_EquipType = ReplyNumber::intOf(info, "EquipType");
    // The one whole number here read through truncatedOf; the others go through
    // ReplyNumber::intOf.
    m_GeneralId = truncatedOf(info, "GeneralId");
    return true;
}
