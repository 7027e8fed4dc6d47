// GroundConfigList: the training ground levels of "config/city/tb_cfg_ground.plist" (rows "1".."N") and
// the speed-up bands of "config/city/tb_cfg_ground_speed.plist" (rows "0", "60", ...), read at construction.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

class GroundConfig;

class GroundConfigList : public Singleton<GroundConfigList> {
public:
    GroundConfigList();
    ~GroundConfigList();

    GroundConfig* getGroundInfo(short level);
    int getGroundMax() const;
    // The band's "SpeedCost" x seconds, cut toward zero; 0 outside the bands of the file.
    int getSpeedCost(int seconds);
    void insertGroundInfo(GroundConfig* record, int level);

private:
    void setGroundListInfo();
    void setGroundSpeedListInfo();

    engine::RefPtr<engine::Dictionary> m_pGrounds;
    engine::RefPtr<engine::Dictionary> m_pGroundFile;
    engine::RefPtr<engine::Dictionary> m_pSpeeds;
    engine::RefPtr<engine::Dictionary> m_pSpeedFile;
};
