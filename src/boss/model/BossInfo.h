// BossInfo: the boss of a boss room as its army view shows it: its name ("BossName"), general type
// ("BossGeneralType") and soldier type ("BossSoldierType"), and where on the map it stands. The least
// the battle presentation needs; the boss room grows it. Numbers read as integers; missing keys read as
// "" or 0. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class BossInfo : public engine::Object {
public:
    static BossInfo* create();
    void initWithDict(const engine::Dictionary* info);

    virtual const std::string& getBossName() const { return m_bossName; }
    virtual void setBossName(const std::string& name) { m_bossName = name; }
    virtual int getBossGeneralType() const { return m_bossGeneralType; }
    virtual void setBossGeneralType(int type) { m_bossGeneralType = type; }
    virtual int getBossSoldierType() const { return m_bossSoldierType; }
    virtual void setBossSoldierType(int type) { m_bossSoldierType = type; }
    virtual engine::Point getMapPoint() const { return m_mapPoint; }
    virtual void setMapPoint(const engine::Point& point) { m_mapPoint = point; }

private:
    std::string m_bossName;
    int m_bossGeneralType = 0;
    int m_bossSoldierType = 0;
    engine::Point m_mapPoint;
};
