// MemberInfo: one player standing in a boss room: the user id ("UserId"), nickname ("NickName"), level
// ("UserLevel"), general type ("GeneralType") and soldier type ("SoldierType") that pick the army view,
// the room slot ("PosId", the key the room keeps members under), the direction the view faces (2) and
// where on the map it stands ("x", "y"). Numbers read as integers; missing keys read as "" or 0. Main
// thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Dictionary;
}

class MemberInfo : public engine::Object {
public:
    static constexpr int kDirection = 2;

    static MemberInfo* create();
    void initWithDict(const engine::Dictionary* info);

    virtual int getUserId() const { return m_userId; }
    virtual void setUserId(int id) { m_userId = id; }
    virtual const std::string& getNickName() const { return m_nickName; }
    virtual void setNickName(const std::string& name) { m_nickName = name; }
    virtual int getUserLevel() const { return m_userLevel; }
    virtual void setUserLevel(int level) { m_userLevel = level; }
    virtual int getGeneralType() const { return m_generalType; }
    virtual void setGeneralType(int type) { m_generalType = type; }
    virtual int getSoldierType() const { return m_soldierType; }
    virtual void setSoldierType(int type) { m_soldierType = type; }
    virtual int getPosId() const { return m_posId; }
    virtual void setPosId(int id) { m_posId = id; }
    int getDirection() const { return kDirection; }
    virtual engine::Point getMapPoint() const { return m_mapPoint; }
    virtual void setMapPoint(const engine::Point& point) { m_mapPoint = point; }

private:
    int m_userId = 0;
    std::string m_nickName;
    int m_userLevel = 0;
    int m_generalType = 0;
    int m_soldierType = 0;
    int m_posId = 0;
    engine::Point m_mapPoint;
};
