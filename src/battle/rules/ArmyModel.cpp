/*
 * Fills an army's model from one dictionary in a single pass. Many figures are read straight by
 * key, but some are worked out from ones read earlier: speed from the soldier type, the target
 * position from side and slot, so the lines cannot be reordered freely. ArmyController copies a
 * good part of these figures when it is bound to the model, so the reading has to come before
 * that.
 */
#include "battle/rules/ArmyModel.h"

#include "battle/rules/BattleNumber.h"
#include "config/BarracksTable.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/PlayerInfo.h"

namespace {

using N = BattleNumber;

// The figures of the player's own heads 1 to 5.
const char* const kHeadModels[] = {"N_016", "N_014", "J_012", "J_020", "N_004"};

} // namespace

void ArmyModel::initDataFromDict(const engine::Dictionary* army) {
    m_generalSpeed = N::readInt(army, "generalSpeed");
    m_generalCaptain = N::readInt(army, "generalLeader");
    m_generalForce = N::readInt(army, "generalForce");
    m_generalIntellect = N::readInt(army, "generalWit");
    m_armyInitHurt = N::readInt(army, "armyInitAttack");
    m_armyInitDefend = N::readInt(army, "armyDefense");
    m_armyInitSpeed = N::readInt(army, "armySpeed");
    m_armyAttackFre = N::readFloat(army, "armyAttackFre");
    m_armyCrit = N::readFloat(army, "armyCrit");
    m_armyDodge = N::readFloat(army, "armyDodge");
    m_armyCritDamage = N::readFloat(army, "armyCritDamage");
    m_generalID = N::readInt(army, "generalId");
    m_generalType = N::readInt(army, "generalType");
    m_generalLevel = N::readInt(army, "generalLevel");
    m_modelID = N::readText(army, "ModelId");
    m_quality = N::readInt(army, "Quality");
    m_advanceNum = N::readInt(army, "AdvanceNum");
    // A general type without a row gives head id 0.
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(m_generalType);
    m_headID = general ? general->getHeadId() : 0;
    m_soldierType = N::readInt(army, "soldierType");
    m_soldierNum = N::readInt(army, "soldierNum");
    m_soldierLevel = N::readInt(army, "soldierLevel");
    // Replaces the armySpeed read above with the barracks table's speed for the soldier type, so
    // m_soldierType has to be set by now.
    m_armyInitSpeed = N::toInt(Singleton<BarracksTable>::instance()->getInfoByID(m_soldierType).speed);
    m_armyTypeEx = N::readInt(army, "armyType");
    m_groupNo = N::readInt(army, "groupNo");
    m_armyUserId = N::readText(army, "armyUserId");
    m_armyId = N::readInt(army, "armyId");
    m_generalSkill = N::readInt(army, "SkillId");
    m_skillHurt = N::readInt(army, "SkillHurt");
    m_skillTriggerType = N::readInt(army, "SkillTriggerType");
    m_skillTriggerRatio = N::readFloat(army, "SkillTriggerRatio");
    m_skillTriggerTimes = N::readInt(army, "SkillTriggerTimes");
    engine::Dictionary* special = N::readDict(army, "SpecialEffect");
    // An army without special effects gets an empty dictionary instead of null.
    m_pSpecialistEffects = special ? special->copy() : engine::Dictionary::create();
    m_maxBloodNum = N::readInt(army, "ful_armyLife");
    // Starting HP is the current life, which may be below the full life; the controller takes it
    // as the ceiling for healing.
    m_initBloodNum = N::readInt(army, "cur_armyLife");
    m_armyDirection = N::readInt(army, "face");
    m_initGirdPoint = engine::Point(static_cast<float>(N::readInt(army, "initPointX")),
                                    static_cast<float>(N::readInt(army, "initPointY")));
    // A slot or line off the int range reads as the nearest one it holds: off every table, never an overflow.
    m_lineIndex = N::toInt(static_cast<double>(N::readInt(army, "generalLine")) - 1);
    m_generalPosId = N::readInt(army, "generalPosId");
    // Slots of side 1 keep their number and the others move up by 6: slot 3 becomes 3 or 9.
    m_targetPos = m_armyTypeEx == 1 ? m_generalPosId : N::toInt(static_cast<double>(m_generalPosId) + 6);
    m_initWorldPoint = engine::Point(static_cast<float>(N::readInt(army, "initX")),
                                     static_cast<float>(N::readInt(army, "initY")));
    m_styleLevel = N::readInt(army, "styleLevel");
    // Has to come last, since it overwrites the figure and head set above. Head 3 gives "J_012"; a
    // head outside 1 to 5 keeps the figure from the dictionary but still replaces the head id.
    if (m_armyUserId == "-999") {
        const int head = player()->getHeadID();
        if (head >= 1 && head <= 5) m_modelID = kHeadModels[head - 1];
        m_headID = head;
    }
}
