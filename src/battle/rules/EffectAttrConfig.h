// EffectAttrConfig: the battle effect attribute table "1024_768/config/battle/effect_attr.plist", read
// when the table is created and kept.
//
// So far the least the scene switch needs (it creates the table before a battle); the look-ups join
// this same class. A missing or unreadable file leaves the table empty (logged by the table reader).
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class EffectAttrConfig : public Singleton<EffectAttrConfig> {
public:
    EffectAttrConfig();

    engine::Dictionary* getEffectAttr() const { return m_pEffectAttr.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pEffectAttr;
};
