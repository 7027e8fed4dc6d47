/*
 * Creates skill records through the engine's factory and parses their id text into a number.
 */
#include "generals/SkillcfgInfo.h"

#include "engine/Create.h"
#include "engine/String.h"

SkillcfgInfo* SkillcfgInfo::create() {
    return engine::create<SkillcfgInfo>();
}

int SkillcfgInfo::skillId() const {
    return engine::String(m_skillOrInterId).intValue();
}
