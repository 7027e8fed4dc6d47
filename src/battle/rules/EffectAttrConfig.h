// EffectAttrConfig: the battle effect attribute table "1024_768/config/battle/effect_attr.plist", read
// when the table is created and kept; rows by effect type in decimal.
//
// A missing or unreadable file leaves the table empty (logged by the table reader); a missing row is
// logged and reads as the all-zero record.
// Main thread only.
#pragma once

#include "battle/rules/EffectAttrInfo.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class EffectAttrConfig : public Singleton<EffectAttrConfig> {
public:
    EffectAttrConfig();

    engine::Dictionary* getEffectAttr() const { return m_pEffectAttr.get(); }
    EffectAttrInfo getEffectAttrByID(int effectType) const;

private:
    engine::RefPtr<engine::Dictionary> m_pEffectAttr;
};
