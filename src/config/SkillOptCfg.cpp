/*
 * Reads the costs and constants of skill operations from one table held since construction.
 * Look-ups by number go through sectionRow(), which descends from a section name to a numbered
 * row, and constants through top(), which views the outermost level. Records are returned by
 * value, so a caller may change its copy freely.
 */
#include "config/SkillOptCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

SkillOptCfg::SkillOptCfg() : m_pTable(TableFile::readRelative("config/battle/tb_cfg_skill_opt.plist")) {}

TableRow SkillOptCfg::sectionRow(const char* section, int n) const {
    // The inner call finds the section, the outer one its row: "SkillB" with 3 gives the entry
    // under key 3 of that section.
    return TableRow(TableRow::child(TableRow::child(m_pTable.get(), section), n));
}

TableRow SkillOptCfg::top() const {
    return TableRow(m_pTable.get());
}

SkillOpenPosCostT SkillOptCfg::getOpenPosCost(int slot) {
    SkillOpenPosCostT cost;
    if (!m_pTable) return cost;
    const TableRow row = sectionRow("SkillPos_Cost", slot);
    cost.costGold = row.integer("CostGold");
    cost.needGrade = row.integer("NeedGrade");
    // The currency kind is one top-level constant shared by all slots, so a slot without a row
    // still gets it while its gold and grade read 0.
    cost.costType = top().integer("SkillPosCostType");
    return cost;
}

SkillBPropT SkillOptCfg::getSkillBProp(int n) {
    SkillBPropT prop;
    const TableRow row = sectionRow("SkillB", n);
    prop.quality = row.integer("Quality");
    prop.skillId = row.integer("SkillId");
    return prop;
}

SkillCPropT SkillOptCfg::getSkillCProp(int n) {
    SkillCPropT prop;
    if (n == 0) prop.maxLevel = top().integer("MaxLevel");
    return prop;
}

SkillCUpdateCostT SkillOptCfg::getSkillCUpdateCost(int n) {
    SkillCUpdateCostT cost;
    const TableRow row = sectionRow("SkillC_Up_Cost", n);
    cost.needGoodsNum1 = row.integer("NeedGoodsNum1");
    cost.needGoodsNum2 = row.integer("NeedGoodsNum2");
    return cost;
}

int SkillOptCfg::getChangeCost() {
    return top().integer("SkillChangeCost");
}
int SkillOptCfg::getSkillChangeCostType() {
    return top().integer("SkillChangeCostType");
}
int SkillOptCfg::getSkillPosCostType() {
    return top().integer("SkillPosCostType");
}
int SkillOptCfg::getSkillUpCostType() {
    return top().integer("SkillUpCostType");
}
