// FightPanelModel: one entry of the battle-modes hub: its mode (fightType), name, opening level, the
// seconds left of its cool-down (0 ready, negative none) and the attempts left (negative: not shown).
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

class FightPanelModel : public engine::Object {
public:
    static FightPanelModel* create();

    int getCdValue() const { return m_cdValue; }
    void setCdValue(int v) { m_cdValue = v; }
    int getRemainTimes() const { return m_remainTimes; }
    void setRemainTimes(int v) { m_remainTimes = v; }
    const std::string& getEntryLable() const { return m_entryLable; }
    void setEntryLable(const std::string& v) { m_entryLable = v; }
    int getFightType() const { return m_fightType; }
    void setFightType(int v) { m_fightType = v; }
    int getOpenLevel() const { return m_openLevel; }
    void setOpenLevel(int v) { m_openLevel = v; }

private:
    int m_cdValue = -1;
    int m_remainTimes = 0;
    std::string m_entryLable;
    int m_fightType = 2;
    int m_openLevel = 1;
};
