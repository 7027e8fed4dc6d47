// MemberInfo: one member of a boss room as its army view shows it: the nickname ("NickName"), general
// type ("GeneralType") and soldier type ("SoldierType"), and where on the map the member stands. The
// least the battle presentation needs; the boss room grows it. Numbers read as integers; missing keys
// read as "" or 0. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class MemberInfo : public engine::Object {
public:
    static MemberInfo* create();
    void initWithDict(const engine::Dictionary* info);

    virtual const std::string& getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& name) { m_nickName = name; }
    virtual int getGeneralType() const { return m_generalType; }
    virtual void setGeneralType(int type) { m_generalType = type; }
    virtual int getSoldierType() const { return m_soldierType; }
    virtual void setSoldierType(int type) { m_soldierType = type; }
    virtual engine::Point getMapPoint() const { return m_mapPoint; }
    virtual void setMapPoint(const engine::Point& point) { m_mapPoint = point; }

private:
    std::string m_nickName;
    int m_generalType = 0;
    int m_soldierType = 0;
    engine::Point m_mapPoint;
};
