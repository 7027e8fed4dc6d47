/*
 * Loads the effect table once and turns a row into a plain record on request. The record is a
 * copy, so callers can keep or change it without touching the table.
 */
#include "battle/rules/EffectAttrConfig.h"
#include "battle/rules/BattleAssert.h"

#include "config/base/TableFile.h"
#include "engine/Log.h"
#include "engine/String.h"

#include <string>

EffectAttrConfig::EffectAttrConfig()
    : m_pEffectAttr(TableFile::readRelative("config/battle/effect_attr.plist")) {}

EffectAttrInfo EffectAttrConfig::getEffectAttrByID(int effectType) const {
    EffectAttrInfo info;
    // Keys are text, so effect type 12 is looked up as "12". An entry that is not a dictionary
    // casts to null and is handled like a missing row, as is a table that failed to load.
    auto* row =
        m_pEffectAttr
            ? dynamic_cast<engine::Dictionary*>(m_pEffectAttr->objectForKey(std::to_string(effectType)))
            : nullptr;
    if (!row) {
        BATTLE_ASSERT(false, "[EffectAttrConfig::getEffectAttrByID] 配置没有更新吧？");
        return info;
    }
    info.objA = row->valueForKey("ObjA")->intValue();
    info.paramA = row->valueForKey("ParamA")->floatValue();
    info.objB = row->valueForKey("ObjB")->intValue();
    info.paramB = row->valueForKey("ParamB")->floatValue();
    info.effectFun = row->valueForKey("EffectFun")->intValue();
    info.effectAttr = row->valueForKey("EffectAttr")->intValue();
    info.ml = row->valueForKey("ML")->intValue();
    info.overlay = row->valueForKey("Overlay")->intValue();
    info.statuIcon = row->valueForKey("StatuIcon")->intValue();
    info.wordTips = row->valueForKey("WordTips")->intValue();
    info.specialEffect = row->valueForKey("SpecialEffect")->intValue();
    return info;
}
