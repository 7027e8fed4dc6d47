// BattleMapCfg: the start point and terrain of a campaign map, "config/battle/tb_cfg_pve_map.plist".
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

class BattleMapCfg : public engine::Object {
public:
    // Null when the map has no row.
    static BattleMapCfg* create(int mapId);
    virtual bool init(int mapId);
    virtual engine::Point getLdpoint() const { return m_start; }
    virtual void setLdpoint(const engine::Point& p) { m_start = p; }
    virtual int getMapType() const { return m_mapType; }
    virtual void setMapType(int v) { m_mapType = v; }

private:
    engine::Point m_start;
    int m_mapType = 0;
};
