// ArmyMemberTypeConfig: resource types of generals ("J_") and soldiers ("B_"),
// "config/battle/armyMemberType.plist".
#pragma once

#include "engine/Dictionary.h"
#include "engine/String.h"

class ArmyMemberTypeConfig : public engine::Object {
public:
    static ArmyMemberTypeConfig* create();
    virtual engine::Dictionary* getArmyNameDic() const { return m_pTypes.get(); }
    virtual void setArmyNameDic(engine::Dictionary* types) {
        if (types != m_pTypes.get()) m_pTypes = types;
    }
    virtual bool init();

    int getJiangResourceType(int id);
    int getJiangResourceType(const engine::String* id);
    int getBingResourceType(int id);
    int getBingResourceType(const engine::String* id);
    // The first soldier id whose resource type equals the argument; 0 when none.
    int getSoldierTypeByResID(int resourceType);

private:
    engine::RefPtr<engine::Dictionary> m_pTypes;
};
