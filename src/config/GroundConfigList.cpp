/*
 * Loads two tables into dictionaries of typed records at construction, then answers queries from
 * them. Levels are keyed from 1 and speed-up bands by their starting second, so a query works out
 * the key and looks the record up. The highest level is the row count of the ground file, not the
 * number of records built.
 */
#include "config/GroundConfigList.h"
#include "engine/Create.h"

#include "config/GroundConfig.h"
#include "config/GroundSpeedConfig.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"

GroundConfigList::GroundConfigList() {
    setGroundListInfo();
    setGroundSpeedListInfo();
}

GroundConfigList::~GroundConfigList() {
    m_pGrounds->removeAllObjects();
    m_pSpeeds->removeAllObjects();
}

void GroundConfigList::setGroundListInfo() {
    m_pGrounds = engine::Dictionary::create();
    m_pGroundFile = TableFile::readRelative("config/city/tb_cfg_ground.plist");
    const int n = m_pGroundFile ? static_cast<int>(m_pGroundFile->count()) : 0;
    // The row count sets the range of keys tried, so rows must be numbered from 1 without gaps:
    // with rows 1, 2 and 4 the loop stops at 3 and level 4 is not loaded.
    for (int level = 1; level <= n; ++level) {
        engine::Dictionary* row = TableRow::child(m_pGroundFile.get(), level);
        if (!row) continue;
        auto* cfg = engine::create<GroundConfig>(row);
        insertGroundInfo(cfg, level);
    }
}

void GroundConfigList::insertGroundInfo(GroundConfig* record, int level) {
    if (record) m_pGrounds->setObject(record, static_cast<intptr_t>(level));
}

void GroundConfigList::setGroundSpeedListInfo() {
    m_pSpeeds = engine::Dictionary::create();
    m_pSpeedFile = TableFile::readRelative("config/city/tb_cfg_ground_speed.plist");
    const int m = m_pSpeedFile ? static_cast<int>(m_pSpeedFile->count()) : 0;
    for (int i = 0; i < m; ++i) {
        // Row i starts at second 60 * i, so three rows are read from keys 0, 60 and 120.
        engine::Dictionary* row = TableRow::child(m_pSpeedFile.get(), 60LL * i);
        if (!row) continue;
        auto* cfg = engine::create<GroundSpeedConfig>(row);
        m_pSpeeds->setObject(cfg, static_cast<intptr_t>(60 * i));
    }
}

GroundConfig* GroundConfigList::getGroundInfo(short level) {
    return dynamic_cast<GroundConfig*>(m_pGrounds->objectForKey(static_cast<intptr_t>(level)));
}

int GroundConfigList::getGroundMax() const {
    return m_pGroundFile ? static_cast<int>(m_pGroundFile->count()) : 0;
}

int GroundConfigList::getSpeedCost(int seconds) {
    // Integer division drops to the start of the band: 150 seconds give 120. The whole duration is
    // charged at that one band's rate, so at 0.5 a second 150 seconds cost 75.
    const int band = seconds / 60 * 60;
    auto* speed = dynamic_cast<GroundSpeedConfig*>(m_pSpeeds->objectForKey(static_cast<intptr_t>(band)));
    if (!speed) return 0;
    return TableRow::truncate(speed->getSpeedCost() * seconds);
}
