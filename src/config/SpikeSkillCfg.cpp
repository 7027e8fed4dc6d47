/*
 * Each query walks the kept dictionary afresh through nested rows, so a table swapped in with
 * setCfgDic takes effect at the next call.
 */
#include "config/SpikeSkillCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

SpikeSkillCfg::SpikeSkillCfg() {
    // readRelative gives an auto-released table; the RefPtr behind setCfgDic keeps it alive after
    // the pool drains.
    setCfgDic(TableFile::readRelative("config/battle/skill_boss.plist"));
}

engine::Object* SpikeSkillCfg::getBossSpikeEffectIds() {
    return TableRow(TableRow::child(getCfgDic(), "BossEffect")).object("EffectId");
}

int SpikeSkillCfg::getEffectShowType(int effectId) {
    return TableRow(TableRow::child(TableRow::child(getCfgDic(), "EffectIds"), effectId)).integer("DesType");
}

int SpikeSkillCfg::getEffectShowDis(int effectId) {
    return TableRow(TableRow::child(TableRow::child(getCfgDic(), "EffectIds"), effectId))
        .integer("SkillDistance");
}
