/*
 * Copies one row of the special effect table into a fresh value record on each call, so changing a
 * result does not affect the table or later results.
 */
#include "config/SkillSpecialEffCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

SkillSpecialEffCfg::SkillSpecialEffCfg()
    : m_pEffects(TableFile::readRelative("config/battle/tb_cfg_skill_effect_special.plist")) {}

SkillSpecialEffInfo SkillSpecialEffCfg::getSpecialEffInof(int specialId) {
    SkillSpecialEffInfo info;
    TableRow r(TableRow::child(m_pEffects.get(), specialId));
    if (!r) return info;
    info.attack = r.integer("Attack");
    info.cartoon = r.integer("Cartoon");
    info.hit = r.integer("Hit");
    info.locus = r.integer("Locus");
    info.radius = r.integer("Radius");
    info.specialId = r.integer("SpecialId");
    info.start = r.integer("Start");
    info.locusSpace = r.real("LocusSpace");
    info.spreadNum = r.integer("SpreadNum");
    // Both spread radii are read as whole numbers and then widened, so a fraction in the column
    // does not reach the record; locusSpace is read as a real and keeps its fraction.
    info.spreadRadius = static_cast<float>(r.integer("SpreadRadius"));
    info.spreadAddRadius = static_cast<float>(r.integer("SpreadAddRadius"));
    info.zoom = r.integer("Zoom");
    info.spreadAddInterval = r.integer("SpreadAddInterval");
    info.crashResponse = r.integer("CrashResponse");
    return info;
}
