/*
 * Answers look-ups between unit ids and resource types from one dictionary with a section for
 * generals and one for soldiers. init loads it, and the getters read whichever dictionary is set
 * at the time of the call.
 */
#include "config/ArmyMemberTypeConfig.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "engine/Value.h"

ArmyMemberTypeConfig* ArmyMemberTypeConfig::create() {
    return engine::create<ArmyMemberTypeConfig>(&ArmyMemberTypeConfig::init);
}

bool ArmyMemberTypeConfig::init() {
    setArmyNameDic(TableFile::readRelative("config/battle/armyMemberType.plist"));
    // Reports success whatever the read gave, so a missing table does not by itself make init
    // fail.
    return true;
}

int ArmyMemberTypeConfig::getJiangResourceType(int id) {
    return TableRow(TableRow::child(getArmyNameDic(), "J_")).integer(TableRow::key(id));
}
int ArmyMemberTypeConfig::getJiangResourceType(const engine::String* id) {
    // A null id is looked up as the empty key.
    return TableRow(TableRow::child(getArmyNameDic(), "J_")).integer(id ? id->getString() : "");
}
int ArmyMemberTypeConfig::getBingResourceType(int id) {
    return TableRow(TableRow::child(getArmyNameDic(), "B_")).integer(TableRow::key(id));
}
int ArmyMemberTypeConfig::getBingResourceType(const engine::String* id) {
    return TableRow(TableRow::child(getArmyNameDic(), "B_")).integer(id ? id->getString() : "");
}

// Reverse of getBingResourceType, done by scanning the values: with an entry "5" of value 12, the
// argument 12 gives 5.
int ArmyMemberTypeConfig::getSoldierTypeByResID(int resourceType) {
    engine::Dictionary* soldiers = TableRow::child(getArmyNameDic(), "B_");
    if (!soldiers) return 0;
    for (engine::DictElement* e : *soldiers)
        if (TableRow::toInt(engine::boxedValueText(e->getObject())) == resourceType)
            return TableRow::toInt(e->getStrKey());
    return 0;
}
