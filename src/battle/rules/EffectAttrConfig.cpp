#include "battle/rules/EffectAttrConfig.h"

#include "config/TableFile.h"

EffectAttrConfig::EffectAttrConfig()
    : m_pEffectAttr(TableFile::readRelative("config/battle/effect_attr.plist")) {}
