#include "battle/rules/EffectAttrConfig.h"

#include "config/base/TableFile.h"

EffectAttrConfig::EffectAttrConfig()
    : m_pEffectAttr(TableFile::readRelative("config/battle/effect_attr.plist")) {}
