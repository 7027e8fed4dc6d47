/*
 * Copies the combat values and display ratios of one soldier row into the record. The two blocks
 * are read independently, so a row may carry either, both or neither.
 */
#include "core/SoldierBase.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

SoldierBase* SoldierBase::create() {
    return engine::create<SoldierBase>();
}

void SoldierBase::setData(engine::Dictionary* row) {
    if (!row) return;
    // The cast gives null when the entry is absent or is not a dictionary; the combat fields then
    // keep their earlier values.
    if (auto* pro = dynamic_cast<engine::Dictionary*>(row->objectForKey("newProCfg"))) {
        m_soldierLife = pro->valueForKey("Life")->intValue();
        m_soldierAttack = pro->valueForKey("Attack")->intValue();
        m_soldierdefense = pro->valueForKey("Defense")->intValue();
        // Read as an integer first: "7.9" moves at 7.
        m_soldierMoveSpeed = static_cast<float>(pro->valueForKey("Speed")->intValue());
    }
    if (auto* ratio = dynamic_cast<engine::Dictionary*>(row->objectForKey("ratioShow"))) {
        m_lifeRatio = ratio->valueForKey("Life")->floatValue();
        m_attackRatio = ratio->valueForKey("Attack")->floatValue();
        m_defenseRatio = ratio->valueForKey("Defense")->floatValue();
        m_speedRatio = ratio->valueForKey("Speed")->floatValue();
    }
}
