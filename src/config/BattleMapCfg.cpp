#include "config/BattleMapCfg.h"

#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"

BattleMapCfg* BattleMapCfg::create(int mapId) {
    return engine::create<BattleMapCfg>(&BattleMapCfg::init, mapId);
}

bool BattleMapCfg::init(int mapId) {
    engine::RefPtr<engine::Dictionary> file =
        TableFile::readRelativeHeld("config/battle/tb_cfg_pve_map.plist");
    TableRow row(TableRow::child(file, mapId));
    if (!row) return false;
    m_start =
        engine::Point(static_cast<float>(row.integer("BeginX")), static_cast<float>(row.integer("BeginY")));
    m_mapType = row.integer("LandForm");
    return true;
}
