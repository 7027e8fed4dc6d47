// AchievementConfigList: "config/city/tb_cfg_achieve.plist" (kind, then level), read at construction into
// AchievementConfig records keyed kind "_" level ("3_2").
#pragma once

#include "core/base/Singleton.h"
#include "engine/Dictionary.h"

#include <string>

class AchievementConfig;

class AchievementConfigList : public Singleton<AchievementConfigList> {
public:
    AchievementConfigList();
    ~AchievementConfigList();
    AchievementConfig* getAchievementConfig(const std::string& key);

private:
    engine::RefPtr<engine::Dictionary> m_pRecords;
    engine::RefPtr<engine::Dictionary> m_pFile;
};
