// AssistInfo: one assist column of the formation window as the server last sent it: activated or not, its
// two bonuses (terse rows and amounts), the item its re-rolls need and how many the player holds, and the
// assisting general. Every value is read from the key of its name as an integer; a missing or non-numeric
// one reads 0 (no bonus, no general).
#pragma once

#include "engine/Object.h"

namespace engine {
class Dictionary;
}

class AssistInfo : public engine::Object {
public:
    AssistInfo() = default;
    // A new auto-released record; all zeros for a null dictionary.
    static AssistInfo* create(engine::Dictionary* info);

    int getStatus() const { return m_status; }
    void setStatus(int v) { m_status = v; }
    int getAddValue1() const { return m_addValue1; }
    void setAddValue1(int v) { m_addValue1 = v; }
    int getAddValue2() const { return m_addValue2; }
    void setAddValue2(int v) { m_addValue2 = v; }
    int getTerseId1() const { return m_terseId1; }
    void setTerseId1(int v) { m_terseId1 = v; }
    int getTerseId2() const { return m_terseId2; }
    void setTerseId2(int v) { m_terseId2 = v; }
    int getNeedItemNum() const { return m_needItemNum; }
    void setNeedItemNum(int v) { m_needItemNum = v; }
    int getCfgAssistId() const { return m_cfgAssistId; }
    void setCfgAssistId(int v) { m_cfgAssistId = v; }
    int getNeedItemId() const { return m_needItemId; }
    void setNeedItemId(int v) { m_needItemId = v; }
    int getUserHaveNum() const { return m_userHaveNum; }
    void setUserHaveNum(int v) { m_userHaveNum = v; }
    int getGeneralid() const { return m_generalId; }
    void setGeneralId(int v) { m_generalId = v; }
    int getGeneralType() const { return m_generalType; }
    void setGeneralType(int v) { m_generalType = v; }

private:
    void read(engine::Dictionary* info);
    int m_status = 0;
    int m_addValue1 = 0;
    int m_addValue2 = 0;
    int m_terseId1 = 0;
    int m_terseId2 = 0;
    int m_needItemNum = 0;
    int m_cfgAssistId = 0;
    int m_needItemId = 0;
    int m_userHaveNum = 0;
    int m_generalId = 0;
    int m_generalType = 0;
};
