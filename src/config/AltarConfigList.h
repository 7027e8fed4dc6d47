// AltarConfigList: the heaven (1) and earth (2) altar awards of "config/city/tb_cfg_altar.plist" (altar
// kind, award type, award id), copied into the table's own dictionary on first use; while the file cannot
// be read, every look-up tries again.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class AltarConfig;

class AltarConfigList : public Singleton<AltarConfigList> {
public:
    AltarConfigList();
    ~AltarConfigList();
    // A new record, or null for a missing kind, type or id. Ids are matched by value ("07" is 7).
    AltarConfig* getAltarList(int kind, int type, int id);

private:
    void setAltarList();

    engine::RefPtr<engine::Dictionary> m_pRows;
};
