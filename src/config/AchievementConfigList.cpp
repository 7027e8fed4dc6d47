/*
 * Flattens a two-level table into one dictionary during construction, so that a look-up needs a
 * single combined key. If the file cannot be read, the dictionary exists but stays empty.
 */
#include "config/AchievementConfigList.h"

#include "config/AchievementConfig.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"

AchievementConfigList::AchievementConfigList() : m_pRecords(engine::Dictionary::create()) {
    m_pFile = TableFile::readRelative("config/city/tb_cfg_achieve.plist");
    if (!m_pFile) return;
    for (engine::DictElement* kind : *m_pFile) {
        engine::Dictionary* levels = TableRow::asDictionary(kind->getObject());
        if (!levels) continue;
        for (engine::DictElement* level : *levels) {
            TableRow row(level->getObject());
            auto* cfg = engine::create<AchievementConfig>();
            cfg->setAchieveRequire(row.integer("AchieveRequire"));
            cfg->setAchieveReward(row.integer("AchieveReward"));
            cfg->setGCPoint(row.integer("GCPoint"));
            cfg->setRewardType(row.integer("RewardType"));
            // Kind "3" with level "2" is stored as "3_2"; callers must build their key in the same
            // way.
            m_pRecords->setObject(cfg, kind->getStrKey() + "_" + level->getStrKey());
        }
    }
}

AchievementConfigList::~AchievementConfigList() {
    m_pRecords->removeAllObjects();
}

AchievementConfig* AchievementConfigList::getAchievementConfig(const std::string& key) {
    // The cast gives null both for a null entry and for an object of another class.
    return dynamic_cast<AchievementConfig*>(m_pRecords->objectForKey(key));
}
