// BossInfo: the boss of a boss room: its HP (current and maximum, in 64 bits, the current never below
// 0), its name ("BossName"), general type ("BossGeneralType") and soldier type ("BossSoldierType") that
// pick its army view, the direction it faces (6) and where on the map it stands ("BossCoordX",
// "BossCoordY"). Read from the room's "BossInfo" ("BossNowHp", "BossMaxHp"); numbers read as decimal
// values, missing keys as "" or 0. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class BossInfo : public engine::Object {
public:
    static constexpr int kDirection = 6;

    static BossInfo* create();
    void initWithDict(const engine::Dictionary* info);

    virtual long long getCurHp() const { return m_curHp; }
    virtual void setCurHp(long long hp) { m_curHp = hp > 0 ? hp : 0; }
    virtual long long getMaxHp() const { return m_maxHp; }
    virtual void setMaxHp(long long hp) { m_maxHp = hp > 0 ? hp : 0; }
    // Lowers the current HP by a hit's damage (none below 0), never below 0.
    void hit(long long hurt);
    virtual const std::string& getBossName() const { return m_bossName; }
    virtual void setBossName(const std::string& name) { m_bossName = name; }
    virtual int getBossGeneralType() const { return m_bossGeneralType; }
    virtual void setBossGeneralType(int type) { m_bossGeneralType = type; }
    virtual int getBossSoldierType() const { return m_bossSoldierType; }
    virtual void setBossSoldierType(int type) { m_bossSoldierType = type; }
    int getDirection() const { return kDirection; }
    virtual engine::Point getMapPoint() const { return m_mapPoint; }
    virtual void setMapPoint(const engine::Point& point) { m_mapPoint = point; }

private:
    long long m_curHp = 0;
    long long m_maxHp = 0;
    std::string m_bossName;
    int m_bossGeneralType = 0;
    int m_bossSoldierType = 0;
    engine::Point m_mapPoint;
};
