#include "config/SkillOptCfg.h"

#include "config/TableFile.h"
#include "config/TableRow.h"

SkillOptCfg::SkillOptCfg() : m_pTable(TableFile::readRelative("config/battle/tb_cfg_skill_opt.plist")) {}

SkillOpenPosCostT SkillOptCfg::getOpenPosCost(int slot) {
    SkillOpenPosCostT cost;
    if (!m_pTable) return cost;
    TableRow row(TableRow::child(TableRow::child(m_pTable.get(), "SkillPos_Cost"), slot));
    cost.costGold = row.integer("CostGold");
    cost.needGrade = row.integer("NeedGrade");
    cost.costType = TableRow(m_pTable.get()).integer("SkillPosCostType");
    return cost;
}

SkillBPropT SkillOptCfg::getSkillBProp(int n) {
    SkillBPropT prop;
    TableRow row(TableRow::child(TableRow::child(m_pTable.get(), "SkillB"), n));
    prop.quality = row.integer("Quality");
    prop.skillId = row.integer("SkillId");
    return prop;
}

SkillCPropT SkillOptCfg::getSkillCProp(int n) {
    SkillCPropT prop;
    if (n == 0) prop.maxLevel = TableRow(m_pTable.get()).integer("MaxLevel");
    return prop;
}

SkillCUpdateCostT SkillOptCfg::getSkillCUpdateCost(int n) {
    SkillCUpdateCostT cost;
    TableRow row(TableRow::child(TableRow::child(m_pTable.get(), "SkillC_Up_Cost"), n));
    cost.needGoodsNum1 = row.integer("NeedGoodsNum1");
    cost.needGoodsNum2 = row.integer("NeedGoodsNum2");
    return cost;
}

int SkillOptCfg::getChangeCost() {
    return TableRow(m_pTable.get()).integer("SkillChangeCost");
}
int SkillOptCfg::getSkillChangeCostType() {
    return TableRow(m_pTable.get()).integer("SkillChangeCostType");
}
int SkillOptCfg::getSkillPosCostType() {
    return TableRow(m_pTable.get()).integer("SkillPosCostType");
}
int SkillOptCfg::getSkillUpCostType() {
    return TableRow(m_pTable.get()).integer("SkillUpCostType");
}
