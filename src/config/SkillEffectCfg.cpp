/*
 * Keeps one effect dictionary and reads it in two ways: getSkillEffectInfo copies a row into a
 * plain value and asserts when there is none, while the small getters fetch one column without
 * that check. Both go through row(), which asks the virtual getSkillEffectCfg() each time, so a
 * replaced table is seen by the next look-up.
 */
#include "config/SkillEffectCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Log.h"

SkillEffectCfg::SkillEffectCfg() {
    setSkillEffectCfg(TableFile::readRelative("config/battle/tb_cfg_skill_effect.plist"));
}

engine::Dictionary* SkillEffectCfg::row(int effectId) const {
    return TableRow::child(getSkillEffectCfg(), effectId);
}

SkillEffectInfo SkillEffectCfg::getSkillEffectInfo(int effectId) {
    SkillEffectInfo info;
    TableRow r(row(effectId));
    if (!r) {
        ENGINE_ASSERT(false, "配置表没有更新吧？");
        return info;
    }
    info.effectId = r.integer("EffectId");
    info.effectRange = r.integer("EffectRange");
    info.effectRangeType = r.integer("EffectRangeType");
    info.effectTarget = r.integer("EffectTarget");
    info.effectTime = r.real("EffectTime");
    info.effectType = r.integer("EffectType");
    info.effectValue = r.real("EffectValue");
    info.special = r.integer("Special");
    info.stateIcon = r.integer("StateIcon");
    info.wordIcon = r.text("WordIcon");
    return info;
}

float SkillEffectCfg::getEffectValue(int id) {
    return TableRow(row(id)).real("EffectValue");
}
int SkillEffectCfg::getEffectTime(int id) {
    return TableRow(row(id)).integer("EffectTime");
}
int SkillEffectCfg::getEffectR(int id) {
    return TableRow(row(id)).integer("EffectRange");
}
int SkillEffectCfg::getEffectTo(int id) {
    return TableRow(row(id)).integer("EffectTarget");
}
int SkillEffectCfg::getEffectAffectType(int id) {
    return TableRow(row(id)).integer("EffectType");
}
// "TouchWords" is not part of SkillEffectInfo, so this getter is the way to reach it.
int SkillEffectCfg::getIsTip(int id) {
    return TableRow(row(id)).integer("TouchWords");
}
int SkillEffectCfg::getSkillType(int id) {
    return TableRow(row(id)).integer("SkillType");
}
